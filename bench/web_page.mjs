// SPDX-License-Identifier: MIT
// The web edition's size and speed in headless Chromium, from a server on 127.0.0.1:
// - the whole app, every file of the folder (what the service worker precaches, the
//   manifest, the worker and the icons among them) compressed with gzip -9, and what
//   the page's own first load takes of it;
// - over fresh loads, alternating with loads of a bare page (the same form, its markup
//   and style sheet without any script): from navigation start to each one's first
//   paint, which already shows the surface white; to the first frame after the model is
//   loaded, the form wired and the surface cleared; and to the first answer: with the
//   three presses and the perimeter command (by its keys) given by real input as soon
//   as the browser reports the first paint, until the first frame after the right
//   perimeter is in its box, against the first frame after the bare page has received
//   the same input (goal: at most 1.2 times it);
// - each menu command from its click to the changed box or pixels, in batches.
//
// usage: node bench/web_page.mjs [WEB_DIR] [LOADS]   (after cmake --workflow --preset web)
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { LaunchChromium, PressTriangle, ServeFolder } from '../tests/web/harness.mjs';

const folder = process.argv[2] ?? new URL('../build-web/web', import.meta.url).pathname;
const loads = Number(process.argv[3] ?? 20);
const kBatch = 50;
const kBatches = 20;

// Of the values measured: a load that the browser gave no paint entry has none.
const Median = (values) => {
    const sorted = values.filter((v) => !Number.isNaN(v)).sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Marks the first frame after start-up has finished: a task queued from the frame's
// animation callback runs once that frame is painted.
const kMarkPaintAfterReady = () => {
    new PerformanceObserver((list, observer) => {
        if (list.getEntriesByName('triangle-ready').length === 0)
            return;
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => performance.mark('triangle-painted')));
    }).observe({ type: 'mark' });
};

// The bare page: the form's markup and style sheet, without its scripts.
const bare = readFileSync(join(folder, 'index.html'), 'utf8')
    .replace(/<script\b[^>]*><\/script>\n/g, '')
    .replace(/<link rel="modulepreload"[^>]*>\n/g, '');

async function BareFirstPaint(browser, url) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${url}bare.html`);
    await page.waitForFunction(() => performance.getEntriesByName('first-paint').length > 0);
    const paint = await page.evaluate(() => performance.getEntriesByName('first-paint')[0].startTime);
    await context.close();
    return paint;
}

// [first paint, the first frame painted after start-up] of a fresh load of the app.
async function WiredForm(browser, url) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(kMarkPaintAfterReady);
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-painted').length > 0);
    // Chromium sometimes reports only the first contentful paint, which is then the
    // first paint too.
    const times = await page.evaluate(() => [
        (performance.getEntriesByName('first-paint')[0] ?? performance.getEntriesByName('first-contentful-paint')[0])?.startTime ?? NaN,
        performance.getEntriesByName('triangle-painted')[0].startTime,
    ]);
    await context.close();
    return times;
}

// Marks the first frame painted after the perimeter box is given the typical triangle's
// perimeter.
const kMarkAnswer = () => {
    const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
    Object.defineProperty(HTMLInputElement.prototype, 'value', {
        ...value,
        set(text) {
            value.set.call(this, text);
            if (this.id === 'Edit1' && text === '805.893762558247')
                requestAnimationFrame(() => setTimeout(() => performance.mark('triangle-answer')));
        },
    });
};

// Marks the first frame painted after the last of the typical use's keys, on a page
// with no script of its own.
const kMarkInputsHandled = () => {
    let keys = 0;
    addEventListener('keyup', (event) => {
        if (event.isTrusted && ++keys === 5)
            requestAnimationFrame(() => setTimeout(() => performance.mark('triangle-answer')));
    });
};

// From navigation to the mark, with every input of the typical use sent at once when
// the browser reports the first paint: the three presses, then Shift+Tab to the menu,
// Enter, Down, Down, Enter. The surface's place is the form's. On the app the mark is
// the right perimeter in its box; on the bare page, which cannot answer, the inputs
// handled: what the browser and the benchmark's own driver take.
async function FirstAnswer(browser, url, Mark = kMarkAnswer) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(Mark);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Page.enable');
    await cdp.send('Page.setLifecycleEventsEnabled', { enabled: true });
    const painted = new Promise((resolve) => cdp.on('Page.lifecycleEvent', (event) => {
        if (event.name === 'firstPaint')
            resolve();
    }));
    await page.goto(url, { waitUntil: 'commit' });
    await painted;
    const surface = { x: 8, y: 28 };
    const sent = [];
    for (const [button, x, y] of [['left', 40, 300], ['right', 300, 300], ['middle', 170, 60]]) {
        for (const type of ['mousePressed', 'mouseReleased'])
            sent.push(cdp.send('Input.dispatchMouseEvent', { type, button, x: surface.x + x, y: surface.y + y, clickCount: 1 }));
    }
    for (const [key, code, modifiers] of [['Tab', 9, 8], ['Enter', 13, 0], ['ArrowDown', 40, 0], ['ArrowDown', 40, 0], ['Enter', 13, 0]]) {
        for (const type of ['rawKeyDown', 'keyUp'])
            sent.push(cdp.send('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: code, modifiers }));
    }
    await Promise.all(sent);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-answer').length > 0);
    const time = await page.evaluate(() => performance.getEntriesByName('triangle-answer')[0].startTime);
    await context.close();
    return time;
}

const server = await ServeFolder(folder, async (path) => (path === '/bare.html' ? { status: 200, type: 'text/html; charset=utf-8', body: bare } : undefined));
const browser = await LaunchChromium();
try {
    // Size: every file of the app, and which of them the page's first load fetches.
    const loaded = new Set();
    {
        const context = await browser.newContext();
        const page = await context.newPage();
        page.on('response', (response) => loaded.add(new URL(response.url()).pathname.slice(1) || 'index.html'));
        await page.goto(server.url);
        await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0);
        await page.waitForLoadState('networkidle');
        await context.close();
    }
    const sizes = readdirSync(folder).map((file) => {
        const body = readFileSync(join(folder, file));
        return { file, raw: body.length, gzip: gzipSync(body, { level: 9 }).length, loaded: loaded.has(file) };
    });
    sizes.sort((a, b) => b.gzip - a.gzip);
    console.log('file                          bytes     gzip -9   in the first load');
    for (const { file, raw, gzip, loaded: inLoad } of sizes)
        console.log(`${file.padEnd(28)} ${String(raw).padStart(7)} ${String(gzip).padStart(10)}   ${inLoad ? 'yes' : ''}`);
    const Sum = (list) => list.reduce((sum, s) => ({ raw: sum.raw + s.raw, gzip: sum.gzip + s.gzip }), { raw: 0, gzip: 0 });
    const total = Sum(sizes);
    const load = Sum(sizes.filter((s) => s.loaded));
    console.log(`${'the whole app'.padEnd(28)} ${String(total.raw).padStart(7)} ${String(total.gzip).padStart(10)}  (${(total.gzip / 1024).toFixed(1)} KiB compressed; goal 150 KB)`);
    console.log(`${'the first load of the page'.padEnd(28)} ${String(load.raw).padStart(7)} ${String(load.gzip).padStart(10)}  (${(load.gzip / 1024).toFixed(1)} KiB compressed; goal 60 KB)`);
    const wasm = sizes.find((s) => s.file.endsWith('.wasm'));
    console.log(`${wasm.file.padEnd(28)} ${String(wasm.raw).padStart(7)}             (${(wasm.raw / 1024).toFixed(1)} KiB; goal 80 KB)`);

    // Load: fresh contexts, nothing cached, the bare page and the app by turns.
    const ready = [];
    const firstPaint = [];
    const answer = [];
    const bareFirstPaint = [];
    const bareInputs = [];
    for (let i = 0; i < loads; ++i) {
        bareFirstPaint.push(await BareFirstPaint(browser, server.url));
        const [paint, painted] = await WiredForm(browser, server.url);
        firstPaint.push(paint);
        ready.push(painted);
        answer.push(await FirstAnswer(browser, server.url));
        bareInputs.push(await FirstAnswer(browser, `${server.url}bare.html`, kMarkInputsHandled));
    }
    const Line = (what, values, goal = '') => {
        const measured = values.filter((v) => !Number.isNaN(v));
        const missing = values.length - measured.length;
        console.log(`${what.padEnd(40)} ${Median(values).toFixed(1).padStart(6)} ms (${Math.min(...measured).toFixed(1)}, ${Math.max(...measured).toFixed(1)})${goal}${missing ? `; ${missing} loads gave no paint entry` : ''}`);
    };
    console.log(`\nload, median of ${loads} (min, max):`);
    Line('bare page: first paint', bareFirstPaint);
    Line('first paint, the surface white', firstPaint, '; goal 100 ms');
    Line('model loaded, form wired, painted', ready);
    Line('bare page: the same input handled', bareInputs, `; ${(Median(bareInputs) / Median(bareFirstPaint)).toFixed(2)}x its first paint`);
    const ratio = Median(answer) / Median(bareInputs);
    Line('first answer: the perimeter in its box', answer, `; ${ratio.toFixed(2)}x the bare page's, goal 1.2x`);

    // Commands: the typical triangle, then each item clicked in batches.
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0);
    await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
    const times = await page.evaluate(([batch, batches]) => {
        const result = {};
        for (const [id, name] of [['N2', 'Нарисовать (draw)'], ['N4', 'Периметр (perimeter)'], ['N3', 'Площадь (area)'], ['N5', 'Очистить (clear)']]) {
            const item = document.getElementById(id);
            const means = [];
            for (let b = 0; b < batches; ++b) {
                const start = performance.now();
                for (let i = 0; i < batch; ++i)
                    item.click();
                means.push((performance.now() - start) / batch);
            }
            result[name] = means;
        }
        return result;
    }, [kBatch, kBatches]);
    console.log(`\ncommand, median of ${kBatches} batches of ${kBatch} clicks (goal: well under 1 ms)`);
    for (const [name, means] of Object.entries(times))
        console.log(`${name.padEnd(24)} ${(Median(means) * 1000).toFixed(1).padStart(7)} µs`);
    console.log(`boxes: ${await page.inputValue('#Edit1')} ${await page.inputValue('#Edit2')}`);
    await context.close();
} finally {
    await browser.close();
    await server.close();
}
