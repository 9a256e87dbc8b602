// SPDX-License-Identifier: MIT
// The page as a real server sends it with the project's deploy file included
// (tests/web/deploy.sh starts nginx or Caddy): every file of the folder with its own
// type, the page's policy and nosniff on every answer, a 404 too; no-cache on what
// decides the build; the precompressed copies sent to a browser that accepts them,
// unpacking to the file; and the typical use in Chromium under that server's policy,
// with no violation.
//
// usage: DEPLOY_URL=… DEPLOY_SERVER=nginx|Caddy TRIANGLE_WEB_DIR=… node --test deploy.test.mjs
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { get } from 'node:http';
import { extname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { Choose, LaunchChromium, PagePolicy, PressTriangle, WatchPolicyViolations, WebFolder } from './harness.mjs';

const url = process.env.DEPLOY_URL;
const server = process.env.DEPLOY_SERVER;
const folder = WebFolder();
// The folder's own files, not the compressed copies beside them; a release's page also
// carries the deploy files in deploy/, which are no part of the page.
const files = readdirSync(folder, { withFileTypes: true }).filter((entry) => entry.isFile())
    .map((entry) => entry.name).filter((file) => !/\.(gz|br)$/.test(file));
const kFresh = new Set(['index.html', 'service_worker.js', 'manifest.webmanifest']);
// Each extension's type; a script's may be either of its two registered names, and
// text comes in UTF-8, said or not.
const kTypes = {
    '.html': [/^text\/html; ?charset=utf-8$/i],
    '.css': [/^text\/css(; ?charset=utf-8)?$/i],
    '.js': [/^(application|text)\/javascript(; ?charset=utf-8)?$/i],
    '.wasm': [/^application\/wasm$/],
    '.webmanifest': [/^application\/manifest\+json(; ?charset=utf-8)?$/i],
    '.svg': [/^image\/svg\+xml(; ?charset=utf-8)?$/i],
    '.png': [/^image\/png$/],
    // A release's page carries its licences.
    '.txt': [/^text\/plain(; ?charset=utf-8)?$/i],
};

// One GET as a browser would send it, with the encodings given; the answer's status,
// headers and bytes as they came.
function Get(path, encodings = 'identity') {
    return new Promise((resolve, reject) => {
        get(new URL(path, url), { headers: { 'Accept-Encoding': encodings } }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
        }).on('error', reject);
    });
}

let policy;
before(async () => {
    assert.ok(url && server, 'DEPLOY_URL and DEPLOY_SERVER name the server under test');
    policy = `${await PagePolicy()}; frame-ancestors 'none'`;
});

test(`${server}: every file with its own type, the page's policy and nosniff`, async () => {
    assert.ok(files.includes('index.html') && files.includes('triangle_model.wasm'), `the folder holds the page: ${files}`);
    for (const file of files) {
        const answer = await Get(file);
        assert.equal(answer.status, 200, file);
        const types = kTypes[extname(file)];
        assert.ok(types, `${file}: a type expected`);
        assert.ok(types.some((type) => type.test(answer.headers['content-type'])), `${file} came as ${answer.headers['content-type']}`);
        assert.equal(answer.headers['content-security-policy'], policy, file);
        assert.equal(answer.headers['x-content-type-options'], 'nosniff', file);
        assert.deepEqual(answer.body, readFileSync(join(folder, file)), `${file}: its bytes`);
    }
});

test(`${server}: a missing file's 404 carries the policy and nosniff too`, async () => {
    const answer = await Get('no-such-file.js');
    assert.equal(answer.status, 404);
    assert.equal(answer.headers['content-security-policy'], policy);
    assert.equal(answer.headers['x-content-type-options'], 'nosniff');
});

test(`${server}: what decides the build is asked for again every time`, async () => {
    for (const path of ['', ...kFresh]) {
        const answer = await Get(path);
        assert.equal(answer.status, 200, path);
        assert.match(answer.headers['cache-control'] ?? '', /^no-cache$/, `'${path}' came with Cache-Control ${answer.headers['cache-control']}`);
    }
    for (const file of files.filter((file) => !kFresh.has(file)))
        assert.doesNotMatch((await Get(file)).headers['cache-control'] ?? '', /no-cache/, file);
});

test(`${server}: the precompressed copies go to a browser that takes them, and unpack to the file`, async () => {
    const compressed = files.filter((file) => !file.endsWith('.png'));
    assert.ok(compressed.length > 10);
    for (const file of compressed) {
        const bytes = readFileSync(join(folder, file));
        const br = await Get(file, 'br, gzip');
        assert.equal(br.headers['content-encoding'], 'br', file);
        assert.deepEqual(brotliDecompressSync(br.body), bytes, `${file}.br`);
        assert.deepEqual(br.body, readFileSync(join(folder, `${file}.br`)), `${file}: the .br as it stands`);
        const gzip = await Get(file, 'gzip');
        assert.equal(gzip.headers['content-encoding'], 'gzip', file);
        assert.deepEqual(gunzipSync(gzip.body), bytes, `${file}.gz`);
        assert.match(gzip.headers.vary ?? '', /Accept-Encoding/i, file);
    }
});

let browser;
before(async () => {
    browser = await LaunchChromium();
});
after(() => browser?.close());

test(`${server}: the typical use in Chromium under the server's policy, with no violation`, async () => {
    const context = await browser.newContext({ viewport: { width: 500, height: 560 } });
    await WatchPolicyViolations(context);
    const page = await context.newPage();
    const response = await page.goto(url);
    assert.equal(response.headers()['content-security-policy'], policy);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 120000 });
    await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
    await Choose(page, 'Нарисовать');
    await Choose(page, 'Периметр');
    await Choose(page, 'Площадь');
    assert.equal(await page.inputValue('#Edit1'), '805.893762558247');
    assert.equal(await page.inputValue('#Edit2'), '31200');
    assert.deepEqual(await page.evaluate(() => self.policyViolations), []);
    await context.close();
});
