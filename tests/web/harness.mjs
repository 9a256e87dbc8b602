// SPDX-License-Identifier: MIT
// What the page's tests and benchmarks share: a static server for the built page on
// 127.0.0.1, and Debian's Chromium, headless, driven through playwright-core.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { chromium } from 'playwright-core';

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
};

// Serves folder on an ephemeral port; resolves to { url, close }.
export async function ServeFolder(folder) {
    const root = normalize(folder);
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
        if (!file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-store' });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

// Chromium's sandbox cannot start as root, the only case it is turned off.
export function LaunchChromium() {
    return chromium.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
    });
}

// A page of the built edition, loaded and started: the model wired and the surface
// cleared. options go to the browser context (deviceScaleFactor, locale).
export async function OpenPage(browser, url, options = {}) {
    const context = await browser.newContext({ viewport: { width: 500, height: 560 }, ...options });
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning')
            problems.push(message.text());
    });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 30000 });
    return { context, page, problems };
}
