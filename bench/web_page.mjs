// SPDX-License-Identifier: MIT
// The web edition's size and speed in headless Chromium, from a server on 127.0.0.1:
// - the whole app, every file of the folder (what the service worker precaches, the
//   manifest, the worker and the icons among them) compressed with gzip -9, and what
//   the page's own first load takes of it;
// - from navigation start to the first paint, which already shows the surface white,
//   and to the first frame after the model is loaded, the form wired and the surface
//   cleared, over fresh loads;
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

const Median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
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

const server = await ServeFolder(folder);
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
    console.log(`${'the first load of the page'.padEnd(28)} ${String(load.raw).padStart(7)} ${String(load.gzip).padStart(10)}  (${(load.gzip / 1024).toFixed(1)} KiB compressed)`);

    // Load: fresh contexts, nothing cached.
    const ready = [];
    const firstPaint = [];
    for (let i = 0; i < loads; ++i) {
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.addInitScript(kMarkPaintAfterReady);
        await page.goto(server.url);
        await page.waitForFunction(() => performance.getEntriesByName('triangle-painted').length > 0);
        const [painted, paint] = await page.evaluate(() => [
            performance.getEntriesByName('triangle-painted')[0].startTime,
            performance.getEntriesByName('first-paint')[0]?.startTime ?? NaN,
        ]);
        ready.push(painted);
        firstPaint.push(paint);
        await context.close();
    }
    console.log(`\nload, median of ${loads} (min, max):`);
    console.log(`first paint, the surface white   ${Median(firstPaint).toFixed(1).padStart(6)} ms (${Math.min(...firstPaint).toFixed(1)}, ${Math.max(...firstPaint).toFixed(1)}); goal 100 ms`);
    console.log(`model loaded, form wired, painted ${Median(ready).toFixed(1).padStart(6)} ms (${Math.min(...ready).toFixed(1)}, ${Math.max(...ready).toFixed(1)})`);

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
