// SPDX-License-Identifier: MIT
// The page as an app: installable by Chromium's own check, working without a network
// after one visit, and on a new build's files from the second load after it, with the
// old build's cache gone; a build that is not whole (a deploy caught half way, a file
// cut short) never installed, a corrupted cache dropped, a cached file damaged in place
// never served, a rollback behind a server that answers "not modified" reaching the
// visitor, and only the build's own files listed.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { appendFile, cp, mkdtemp, readFile, rm, utimes, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { Choose, ContentType, LaunchChromium, LaunchChromiumProfile, PressTriangle, ServeFolder, WaitFor, WebFolder } from './harness.mjs';

const kSource = new URL('../../web/', import.meta.url).pathname;
let folder;
let server;
let browser;

// What a test wants the server to answer in place of a file, by path.
const answers = new Map();

// The folder as it is on the disk at each request, as a server of a rebuilt page.
async function FromDisk(path) {
    if (answers.has(path))
        return answers.get(path)();
    const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
    try {
        return { status: 200, type: ContentType(file), body: await readFile(file) };
    } catch {
        return { status: 404, type: 'text/plain', body: 'Not found' };
    }
}

before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'page-app-'));
    await cp(WebFolder(), folder, { recursive: true });
    server = await ServeFolder(folder, FromDisk);
    browser = await LaunchChromium();
});

after(async () => {
    await browser?.close();
    await server?.close();
    if (folder)
        await rm(folder, { recursive: true, force: true });
});

const Worker = () => readFile(join(folder, 'service_worker.js'), 'utf8');
const CacheName = async () => /const kCache = '([^']+)'/.exec(await Worker())[1];
// The files the worker lists as its build's.
const ListedFiles = async () => [...(await Worker()).matchAll(/^ {4}\['([^']+)', '[0-9a-f]{64}'\],$/gm)].map((match) => match[1]).sort();

// A rebuild: the worker written again by the build's own script over the build's files.
async function WriteWorker() {
    execFileSync('cmake', [`-DWEB_DIR=${folder}`, `-DFILES=${(await ListedFiles()).join(',')}`,
        `-DTEMPLATE=${join(kSource, 'service_worker.js.in')}`, '-P', join(kSource, 'write_service_worker.cmake')]);
}

// The page's view of the service worker: the caches it holds, and the state the newest
// worker has come to once it has settled.
const Caches = (page) => page.evaluate(() => caches.keys());
async function UpdateSettled(page) {
    return page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => {});
        const worker = registration.installing ?? registration.waiting ?? registration.active;
        if (worker.state === 'activated' || worker.state === 'redundant')
            return worker.state;
        return new Promise((resolve) => worker.addEventListener('statechange', () => {
            if (worker.state === 'activated' || worker.state === 'redundant')
                resolve(worker.state);
        }));
    });
}

// A page of a fresh profile, wired, and controlled by the worker it registered.
async function FirstVisit() {
    const context = await browser.newContext({ viewport: { width: 500, height: 560 } });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 120000 });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 120000 });
    return { context, page };
}

const Ready = (page) => page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 120000 });

test('Chromium finds the page installable, with its manifest and icons', async () => {
    // A profile of its own: Chromium installs nothing from an incognito one.
    const profile = await mkdtemp(join(tmpdir(), 'page-profile-'));
    const context = await LaunchChromiumProfile(profile, { viewport: { width: 500, height: 560 } });
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(server.url);
    await Ready(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 120000 });
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { url, data } = await cdp.send('Page.getAppManifest');
    assert.ok(url.endsWith('/manifest.webmanifest'));
    const manifest = JSON.parse(data);
    assert.deepEqual([manifest.id, manifest.name, manifest.short_name, manifest.lang, manifest.display], ['Треугольник', 'Треугольник', 'Треугольник', 'ru', 'standalone']);
    assert.deepEqual(manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`), ['192x192 any', '512x512 any', '512x512 maskable']);
    for (const icon of manifest.icons) {
        const [width, height] = await page.evaluate(async (src) => {
            const image = new Image();
            image.src = src;
            await image.decode();
            return [image.naturalWidth, image.naturalHeight];
        }, icon.src);
        assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    }
    assert.equal(await page.title(), 'Треугольник');
    await context.close();
    await rm(profile, { recursive: true, force: true });
});

test('after one visit the page works without a network; nothing else is cached', async () => {
    const { context, page } = await FirstVisit();
    const listed = await page.evaluate(async () => (await (await caches.open((await caches.keys())[0])).keys()).map((request) => new URL(request.url).pathname.slice(1)).sort());
    const served = execFileSync('ls', [folder], { encoding: 'utf8' }).split('\n').filter((file) => file && file !== 'service_worker.js').sort();
    assert.deepEqual(listed, served, 'exactly the build\'s files');
    assert.deepEqual(listed, await ListedFiles());
    await context.setOffline(true);
    await page.reload();
    await Ready(page);
    await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
    await Choose(page, 'Периметр');
    await Choose(page, 'Площадь');
    assert.equal(await page.inputValue('#Edit1'), '805.893762558247');
    assert.equal(await page.inputValue('#Edit2'), '31200');
    assert.equal(await page.evaluate(() => fetch('not-a-file.txt').then(() => 'answered', () => 'offline')), 'offline');
    await context.close();
});

// The new-build notice as the page shows it: its text and button, or null.
const Notice = (page) => page.evaluate(() => {
    const region = document.getElementById('UpdateNotice');
    const button = region.querySelector('button');
    return region.childElementCount === 0 ? null : {
        role: region.getAttribute('role'), text: region.textContent, button: button?.textContent,
        shown: region.getBoundingClientRect().height > 0,
    };
});

test('after a rebuild with a changed file the second load serves it, and the old cache is gone', async () => {
    const { context, page } = await FirstVisit();
    const old = await CacheName();
    assert.deepEqual(await page.evaluate(() => caches.keys()), [old]);
    // The first worker took over a page it did not serve: the same build, no notice.
    assert.equal(await Notice(page), null, 'a notice on the first visit');
    // The rebuild: a changed style sheet, and the worker written again by the build's own script.
    await appendFile(join(folder, 'unit1.css'), '\n#Label3 { outline-color: rgb(1, 2, 3); }\n');
    await WriteWorker();
    const renewed = await CacheName();
    assert.notEqual(renewed, old);
    const Outline = () => page.evaluate(() => getComputedStyle(document.getElementById('Label3')).outlineColor);
    // The first load after it still comes whole from the old build; meanwhile the new
    // worker installs, takes over and deletes the old cache.
    await page.reload();
    await Ready(page);
    assert.notEqual(await Outline(), 'rgb(1, 2, 3)');
    await WaitFor('the new build\'s cache alone', async () => JSON.stringify(await page.evaluate(() => caches.keys())) === JSON.stringify([renewed]));
    // The open page is told, in a live region, with a button that the keys reach after
    // the form's last tab stop.
    await WaitFor('the new-build notice', async () => (await Notice(page)) !== null);
    assert.deepEqual(await Notice(page), { role: 'status', text: 'Вышла новая версия этой страницы.Обновить', button: 'Обновить', shown: true });
    await page.focus('#Image1');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Обновить');
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await Ready(page);
    assert.equal(await Outline(), 'rgb(1, 2, 3)');
    assert.deepEqual(await page.evaluate(() => caches.keys()), [renewed]);
    // Nothing changed since: no notice, after a reload either.
    assert.equal(await Notice(page), null);
    await page.reload();
    await Ready(page);
    await UpdateSettled(page);
    assert.equal(await Notice(page), null, 'a notice where nothing changed');
    await context.close();
});

test('a file beside the build in its folder is no part of it', async () => {
    const before = await ListedFiles();
    await writeFile(join(folder, 'index.html~'), 'an editor\'s backup');
    try {
        await WriteWorker();
        assert.deepEqual(await ListedFiles(), before);
        assert.ok(!(await Worker()).includes('index.html~'));
    } finally {
        await rm(join(folder, 'index.html~'));
    }
});

// The new worker served while files of the old build are still there, or with a file
// cut short: it is not installed, and the old build stays whole, cache and all.
for (const [what, Deploy] of [
    ['a deploy caught half way', async () => {
        const old = new Map();
        for (const file of ['unit1.js', 'surface.js', 'unit1.css'])
            old.set(file, await readFile(join(folder, file)));
        await appendFile(join(folder, 'unit1.css'), '\n#Label3 { outline-color: rgb(4, 5, 6); }\n');
        await appendFile(join(folder, 'unit1.js'), '\n// the new build\n');
        await appendFile(join(folder, 'surface.js'), '\n// the new build\n');
        await WriteWorker();
        for (const [file, body] of old)
            await writeFile(join(folder, file), body);
    }],
    ['the model cut short in the update', async () => {
        await appendFile(join(folder, 'unit1.css'), '\n#Label3 { outline-color: rgb(4, 5, 6); }\n');
        await WriteWorker();
        const wasm = await readFile(join(folder, 'triangle_model.wasm'));
        answers.set('/triangle_model.wasm', () => ({ status: 200, type: 'application/wasm', body: wasm.subarray(0, 20000) }));
    }],
]) {
    test(`${what}: the new build is not installed and the old one stays whole`, async () => {
        const { context, page } = await FirstVisit();
        const old = await CacheName();
        const files = new Map();
        for (const file of await ListedFiles())
            files.set(file, await readFile(join(folder, file)));
        const worker = await Worker();
        try {
            await Deploy();
            assert.notEqual(await CacheName(), old);
            assert.equal(await UpdateSettled(page), 'redundant');
            assert.deepEqual(await Caches(page), [old]);
            // Every load is the old build, whole, with its model.
            for (let i = 0; i < 2; ++i) {
                await page.reload();
                await Ready(page);
                assert.notEqual(await page.evaluate(() => getComputedStyle(document.getElementById('Label3')).outlineColor), 'rgb(4, 5, 6)');
                assert.deepEqual(await Caches(page), [old]);
            }
            await PressTriangle(page, [0, 0], [3, 0], [0, 4]);
            await Choose(page, 'Периметр');
            assert.equal(await page.inputValue('#Edit1'), '12');
        } finally {
            answers.clear();
            for (const [file, body] of files)
                await writeFile(join(folder, file), body);
            await writeFile(join(folder, 'service_worker.js'), worker);
            await context.close();
        }
    });
}

test('a corrupted cache entry: the page loads once from the network, and the cache is made again', async () => {
    const { context, page } = await FirstVisit();
    const name = await CacheName();
    await page.evaluate(async (cacheName) => {
        const cache = await caches.open(cacheName);
        await cache.put('triangle_model.wasm', new Response(new Uint8Array(1000), { headers: { 'Content-Type': 'application/wasm' } }));
    }, name);
    await page.reload();
    // The cache's broken model fails the start; the page then loads from the network.
    await WaitFor('the page started after all', () => page.evaluate(() => performance.getEntriesByName('triangle-ready').length > 0));
    await PressTriangle(page, [0, 0], [3, 0], [0, 4]);
    await Choose(page, 'Периметр');
    assert.equal(await page.inputValue('#Edit1'), '12');
    // The cache is the build's again, its model whole.
    await WaitFor('the cache made again', async () => JSON.stringify(await Caches(page)) === JSON.stringify([name]));
    const size = await page.evaluate(async (cacheName) => {
        const response = await caches.match('triangle_model.wasm', { cacheName });
        return response ? (await response.arrayBuffer()).byteLength : 0;
    }, name);
    assert.equal(size, (await readFile(join(folder, 'triangle_model.wasm'))).length);
    await context.close();
});

// A cached file damaged in place, in Cache Storage itself: it is never served, the page
// is whole again at once, and the cache is the build's again.
const kCacheDamages = [
    ['index.html cut in half', 'index.html', (body) => body.subarray(0, body.length >> 1)],
    ['index.html emptied', 'index.html', () => Buffer.alloc(0)],
    ['a module changed but still valid', 'unit1.js', (body) => Buffer.from(String(body).replace(
        'this.Edit1.value = this.model.ComputePerimeter();', "this.Edit1.value = 'damaged';"))],
    ['the style sheet emptied', 'unit1.css', () => Buffer.alloc(0)],
];
for (const [what, file, Damage] of kCacheDamages) {
    test(`${what} in the cache: the page is whole again on the next load, and the cache too`, async () => {
        const { context, page } = await FirstVisit();
        const name = await CacheName();
        const original = await readFile(join(folder, file));
        const damaged = Damage(original);
        assert.notDeepEqual(damaged, original);
        await page.evaluate(async ([cacheName, key, bytes, type]) => {
            const cache = await caches.open(cacheName);
            await cache.put(key, new Response(new Uint8Array(bytes), { headers: { 'Content-Type': type } }));
        }, [name, file, [...damaged], ContentType(file)]);
        await page.reload();
        await Ready(page);
        assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('Label3')).color), 'rgb(255, 0, 0)');
        await PressTriangle(page, [0, 0], [3, 0], [0, 4]);
        await Choose(page, 'Периметр');
        assert.equal(await page.inputValue('#Edit1'), '12');
        const Cached = () => page.evaluate(async ([cacheName, key]) => {
            const response = await caches.match(key, { cacheName });
            return response ? [...new Uint8Array(await response.arrayBuffer())] : null;
        }, [name, file]);
        await WaitFor(`${file} cached whole again`, async () => Buffer.from((await Cached()) ?? []).equals(original));
        assert.deepEqual(await Caches(page), [name]);
        await context.close();
    });
}

test('every cached file is served under its own type', async () => {
    const { context, page } = await FirstVisit();
    const files = execFileSync('ls', [folder], { encoding: 'utf8' }).split('\n').filter((file) => file && file !== 'service_worker.js');
    const served = await page.evaluate(async (names) => Promise.all(names.map(async (name) => {
        const response = await fetch(name);
        return [name, response.headers.get('Content-Type'), response.headers.get('X-Content-Type-Options')];
    })), files);
    assert.deepEqual(served, files.map((file) => [file, ContentType(file), 'nosniff']));
    await context.close();
});

// A cached file with its right bytes but other headers, stored back in Cache Storage:
// the worker serves the bytes with the headers that it sets itself, and the page works.
const kCacheHeaders = [
    ['index.html under the type of plain text', 'index.html', { 'Content-Type': 'text/plain' }],
    ['index.html under a policy that allows no script', 'index.html',
        { 'Content-Type': 'text/html; charset=utf-8', 'Content-Security-Policy': "script-src 'none'" }],
    ['a module under the type of plain text', 'unit1.js', { 'Content-Type': 'text/plain' }],
];
for (const [what, file, headers] of kCacheHeaders) {
    test(`${what} in the cache: the page works on the next load`, async () => {
        const { context, page } = await FirstVisit();
        const name = await CacheName();
        const original = await readFile(join(folder, file));
        await page.evaluate(async ([cacheName, key, bytes, stored]) => {
            const cache = await caches.open(cacheName);
            await cache.put(key, new Response(new Uint8Array(bytes), { headers: stored }));
        }, [name, file, [...original], headers]);
        await page.reload();
        await Ready(page);
        await PressTriangle(page, [0, 0], [3, 0], [0, 4]);
        await Choose(page, 'Периметр');
        assert.equal(await page.inputValue('#Edit1'), '12');
        const type = await page.evaluate(async (key) => (await fetch(key)).headers.get('Content-Type'), file);
        assert.equal(type, ContentType(file));
        await context.close();
    });
}

// A static server that answers "not modified" to any file no newer than the browser's
// copy: python's own. A rollback deploys files older than the ones they replace.
async function PythonServer(root) {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', root], { stdio: ['ignore', 'pipe', 'ignore'] });
    let timer;
    const port = await new Promise((resolve, reject) => {
        let text = '';
        server.stdout.on('data', (data) => {
            text += data;
            const match = / port (\d+)/.exec(text);
            if (match)
                resolve(match[1]);
        });
        server.once('exit', () => reject(new Error(`python3 -m http.server ended; it said: ${text}`)));
        timer = setTimeout(() => reject(new Error(`python3 -m http.server did not start in 2 minutes; it said: ${text}`)), 120000);
    }).finally(() => clearTimeout(timer));
    return { url: `http://127.0.0.1:${port}/`, close: () => server.kill() };
}

test('a rollback served by python3 -m http.server reaches a returning visitor on the third visit', async () => {
    const files = new Map();
    for (const file of await ListedFiles())
        files.set(file, await readFile(join(folder, file)));
    const worker = await Worker();
    const python = await PythonServer(folder);
    const Outline = (page) => page.evaluate(() => getComputedStyle(document.getElementById('Label3')).outlineColor);
    try {
        // The newer build, deployed now.
        await appendFile(join(folder, 'unit1.css'), '\n#Label3 { outline-color: rgb(7, 8, 9); }\n');
        await WriteWorker();
        const newer = await CacheName();
        const context = await browser.newContext({ viewport: { width: 500, height: 560 } });
        const page = await context.newPage();
        await page.goto(python.url);
        await Ready(page);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 120000 });
        await WaitFor('the newer build cached', async () => JSON.stringify(await Caches(page)) === JSON.stringify([newer]));
        assert.equal(await Outline(page), 'rgb(7, 8, 9)');
        // The rollback: the older build's files again, with their older times.
        const older = new Date('2026-01-01T00:00:00Z');
        for (const [file, body] of files) {
            await writeFile(join(folder, file), body);
            await utimes(join(folder, file), older, older);
        }
        await writeFile(join(folder, 'service_worker.js'), worker);
        await utimes(join(folder, 'service_worker.js'), older, older);
        const rolledBack = await CacheName();
        // The second visit still shows the build it has, and finds the rollback.
        await page.reload();
        await Ready(page);
        await WaitFor('the rolled-back build cached alone', async () => JSON.stringify(await Caches(page)) === JSON.stringify([rolledBack]));
        // The third is the rolled-back build.
        await page.reload();
        await Ready(page);
        assert.notEqual(await Outline(page), 'rgb(7, 8, 9)');
        await context.close();
    } finally {
        python.close();
        for (const [file, body] of files)
            await writeFile(join(folder, file), body);
        await writeFile(join(folder, 'service_worker.js'), worker);
    }
});
