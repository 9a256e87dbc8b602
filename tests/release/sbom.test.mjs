// SPDX-License-Identifier: MIT
// The release's SBOM: valid CycloneDX by the CycloneDX library's own strict validator,
// each download in it with the SHA-256 of the file, and what each carries or links:
// Qt 6 and glibc for the Debian package at the versions installed here, the GCC and
// mingw-w64 runtime in both Windows files and NSIS's parts in the installer,
// Emscripten's runtime, bindings and libraries in the page, Boost's headers by their
// own package; the commit the release is of; and a graph that says where it ends.
//
// usage: TRIANGLE_RELEASE_DIR=DIR node --test sbom.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The test tools are installed beside the browser tests, from their lock file.
const require = createRequire(path.join(path.dirname(fileURLToPath(import.meta.url)), '../web/package.json'));
const { Validation, Spec } = require('@cyclonedx/cyclonedx-library');

const release = process.env.TRIANGLE_RELEASE_DIR;
const name = readdirSync(release).find((file) => file.endsWith('.cdx.json'));
const text = readFileSync(path.join(release, name), 'utf8');
const bom = JSON.parse(text);
const byRef = new Map(bom.components.map((component) => [component.bomRef ?? component['bom-ref'], component]));
const sha256 = (file) => createHash('sha256').update(readFileSync(path.join(release, file))).digest('hex');
const installedVersion = (pkg) => execFileSync('dpkg-query', ['-W', '-f', '${Version}', pkg], { encoding: 'utf8' });
const download = (pattern) => bom.components.find((component) => component.type === 'file' && pattern.test(component.name));
const carried = (component) => (component.components ?? []).map((part) => part.name);

test('the SBOM is valid CycloneDX of its version, 1.5 or later', async () => {
    assert.ok(['1.5', '1.6'].includes(bom.specVersion), `specVersion ${bom.specVersion}`);
    const version = bom.specVersion === '1.5' ? Spec.Version.v1dot5 : Spec.Version.v1dot6;
    const errors = await new Validation.JsonStrictValidator(version).validate(text);
    assert.equal(errors, null, JSON.stringify(errors, null, 2));
});

test('every download is in it with its SHA-256, and the source where the release puts it', () => {
    const downloads = readdirSync(release).filter((file) => statSync(path.join(release, file)).isFile()
        && !/^(SHA256SUMS|RELEASE-NOTES\.md|index\.html)$|\.asc$|\.cdx\.json$/.test(file));
    assert.ok(downloads.length >= 11, downloads.join(' '));
    for (const file of downloads) {
        const component = byRef.get(`file:${file}`);
        assert.ok(component, `no component for ${file}`);
        assert.deepEqual(component.hashes, [{ alg: 'SHA-256', content: sha256(file) }], file);
    }
    const tarball = downloads.find((file) => /^triangletool-[\d.]+\.tar\.gz$/.test(file));
    const source = bom.metadata.component.externalReferences.find((reference) => reference.type === 'distribution');
    assert.equal(source.url, `https://triangletool.org/releases/${bom.metadata.component.version}/${tarball}`);
    assert.deepEqual(source.hashes, [{ alg: 'SHA-256', content: sha256(tarball) }]);
});

test('the Debian package links Qt 6 and glibc, at the versions it was built against', () => {
    const deb = download(/^triangletool_.*_amd64\.deb$/);
    const links = bom.dependencies.find((dependency) => dependency.ref === `file:${deb.name}`).dependsOn;
    for (const pkg of ['libqt6core6', 'libqt6gui6', 'libqt6widgets6', 'libc6', 'libstdc++6']) {
        assert.ok(links.includes(`deb:${pkg}`), `${pkg} is not among ${links}`);
        const component = byRef.get(`deb:${pkg}`);
        assert.equal(component.version, installedVersion(pkg), pkg);
        assert.match(component.purl, new RegExp(`^pkg:deb/debian/${pkg.replace('+', '\\+')}@`));
        assert.ok(component.licenses?.length, `${pkg} has no licence`);
    }
    assert.match(byRef.get('deb:libqt6core6').licenses[0].expression, /LGPL-3\.0/);
    assert.match(byRef.get('deb:libc6').licenses[0].expression, /LGPL-2\.1/);
});

test('each Windows file carries the GCC and mingw-w64 runtime, the page Emscripten\'s libraries', () => {
    for (const suffix of [/-windows-x64\.zip$/, /-windows-x64-setup\.exe$/]) {
        const parts = carried(download(suffix));
        for (const library of ['libstdc++', 'libgcc', 'libwinpthread', 'libmsvcrt', 'libboost1.74-dev']) {
            assert.ok(parts.includes(library), `${suffix} carries ${parts}, not ${library}`);
        }
    }
    const page = download(/-web\.tar\.gz$/);
    for (const library of ['musl', 'libc++', 'libc++abi', 'compiler-rt', 'dlmalloc', 'emscripten-runtime', 'embind',
        'libboost1.74-dev']) {
        assert.ok(carried(page).includes(library), `the page carries ${carried(page)}, not ${library}`);
    }
    const emscripten = installedVersion('emscripten');
    for (const part of page.components) {
        assert.ok(part.licenses?.length && part.version, `${part.name} has no version or licence`);
        if (part.name !== 'libboost1.74-dev') assert.equal(part.version, emscripten, part.name);
    }
    for (const name of ['emscripten-runtime', 'embind']) {
        assert.equal(page.components.find((part) => part.name === name).licenses[0].expression, 'MIT OR NCSA', name);
    }
    const gcc = download(/-windows-x64\.zip$/).components.find((part) => part.name === 'libstdc++');
    assert.match(gcc.licenses[0].expression, /GCC-exception-3\.1/);
});

test('the installer carries NSIS\'s stubs and plugin, at Debian\'s version, with their licences; the zip does not', () => {
    const nsis = installedVersion('nsis-common');
    const setup = download(/-windows-x64-setup\.exe$/).components;
    for (const name of ['nsis-stub', 'nsDialogs']) {
        const part = setup.find((component) => component.name === name);
        assert.ok(part, `the installer carries ${setup.map((component) => component.name)}, not ${name}`);
        assert.equal(part.version, nsis, name);
        assert.match(part.purl, /^pkg:deb\/debian\/nsis-common@/, name);
        assert.match(part.licenses[0].expression, /Zlib/, name);
    }
    assert.match(setup.find((part) => part.name === 'nsis-stub').licenses[0].expression, /LZMA-exception/);
    assert.ok(!carried(download(/-windows-x64\.zip$/)).includes('nsis-stub'));
});

test('Boost is the headers\' package at its version, not the metapackage', () => {
    const boost = download(/^triangletool_.*_amd64\.deb$/).components.find((part) => part.name.startsWith('libboost'));
    assert.equal(boost.name, 'libboost1.74-dev');
    assert.equal(boost.version, installedVersion('libboost1.74-dev'));
    assert.equal(boost.licenses[0].expression, 'BSL-1.0');
});

test('the release names its tag and commit', () => {
    const notes = readFileSync(path.join(release, 'RELEASE-NOTES.md'), 'utf8');
    const commit = notes.match(/commit `([0-9a-f]{40})`/)?.[1];
    assert.ok(commit, 'the notes name no commit');
    const vcs = bom.metadata.component.externalReferences.find((reference) => reference.type === 'vcs');
    assert.equal(vcs.comment, `the tag v${bom.metadata.component.version}, commit ${commit}`);
});

test('the graph is complete for our components and says it is unknown below the Debian packages', () => {
    const libraries = bom.components.filter((component) => component.type === 'library').map((component) => component['bom-ref']);
    assert.ok(libraries.length > 5, libraries.join(' '));
    // No library claims to depend on nothing, which CycloneDX reads as "has none".
    for (const ref of libraries) {
        assert.ok(!bom.dependencies.some((dependency) => dependency.ref === ref), `${ref} has a dependency entry`);
    }
    const [complete, unknown] = [bom.compositions.find((c) => c.aggregate === 'complete'),
        bom.compositions.find((c) => c.aggregate === 'unknown')];
    assert.ok(complete.dependencies.includes('triangletool'));
    assert.deepEqual([...unknown.dependencies].sort(), [...libraries].sort());
});
