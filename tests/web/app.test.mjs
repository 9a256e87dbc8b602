// SPDX-License-Identifier: MIT
// The page as an app: installable by Chromium's own check, working without a network
// after one visit, and on a new build's files from the second load after it, with the
// old build's cache gone.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFile, cp, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { Choose, ContentType, LaunchChromium, LaunchChromiumProfile, PressTriangle, ServeFolder, WaitFor, WebFolder } from './harness.mjs';

const kSource = new URL('../../web/', import.meta.url).pathname;
let folder;
let server;
let browser;

// The folder as it is on the disk at each request, as a server of a rebuilt page.
async function FromDisk(path) {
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

const CacheName = async () => /const kCache = '([^']+)'/.exec(await readFile(join(folder, 'service_worker.js'), 'utf8'))[1];

// A page of a fresh profile, wired, and controlled by the worker it registered.
async function FirstVisit() {
    const context = await browser.newContext({ viewport: { width: 500, height: 560 } });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 30000 });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    return { context, page };
}

const Ready = (page) => page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 30000 });

test('Chromium finds the page installable, with its manifest and icons', async () => {
    // A profile of its own: Chromium installs nothing from an incognito one.
    const profile = await mkdtemp(join(tmpdir(), 'page-profile-'));
    const context = await LaunchChromiumProfile(profile, { viewport: { width: 500, height: 560 } });
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(server.url);
    await Ready(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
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

test('after a rebuild with a changed file the second load serves it, and the old cache is gone', async () => {
    const { context, page } = await FirstVisit();
    const old = await CacheName();
    assert.deepEqual(await page.evaluate(() => caches.keys()), [old]);
    // The rebuild: a changed style sheet, and the worker written again by the build's own script.
    await appendFile(join(folder, 'unit1.css'), '\n#Label3 { outline-color: rgb(1, 2, 3); }\n');
    execFileSync('cmake', [`-DWEB_DIR=${folder}`, `-DTEMPLATE=${join(kSource, 'service_worker.js.in')}`, '-P', join(kSource, 'write_service_worker.cmake')]);
    const renewed = await CacheName();
    assert.notEqual(renewed, old);
    const Outline = () => page.evaluate(() => getComputedStyle(document.getElementById('Label3')).outlineColor);
    // The first load after it still comes whole from the old build; meanwhile the new
    // worker installs, takes over and deletes the old cache.
    await page.reload();
    await Ready(page);
    assert.notEqual(await Outline(), 'rgb(1, 2, 3)');
    await WaitFor('the new build\'s cache alone', async () => JSON.stringify(await page.evaluate(() => caches.keys())) === JSON.stringify([renewed]));
    await page.reload();
    await Ready(page);
    assert.equal(await Outline(), 'rgb(1, 2, 3)');
    assert.deepEqual(await page.evaluate(() => caches.keys()), [renewed]);
    await context.close();
});
