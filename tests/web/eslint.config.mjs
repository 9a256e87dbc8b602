// SPDX-License-Identifier: MIT
// Lint rules for the page's modules and for its tests and benchmark, run from the
// checkout's root (.ci/run): the recommended rules, with each file's globals.
import js from '@eslint/js';
import globals from 'globals';

export default [
    js.configs.recommended,
    {
        files: ['web/**/*.js'],
        languageOptions: { sourceType: 'module', globals: globals.browser },
    },
    {
        // The one classic script, run as the page is parsed, before any module.
        files: ['web/startup.js'],
        languageOptions: { sourceType: 'script', globals: globals.browser },
    },
    {
        files: ['tests/web/**/*.mjs', 'tests/release/**/*.mjs', 'bench/**/*.mjs'],
        languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
    },
    {
        ignores: ['**/node_modules/', 'build*/'],
    },
];
