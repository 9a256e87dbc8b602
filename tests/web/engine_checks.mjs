// SPDX-License-Identifier: MIT
// The checks every browser engine must pass, through real pointer input: the typical
// use under ru-RU with its decimal comma and the model fetched once, under the page's
// policy sent as a header with not one violation reported, the aliased
// outline as stored and as shown, and the browser's own reactions to presses on the
// surface (context menu, auto-scroll, paste) kept off. Each engine's test file supplies a driver:
//   evaluate(fn, arg)       runs fn(arg) in the page, resolves to its (awaited) result
//   press(button, x, y)     a real press and release at surface position x, y (CSS px),
//                           button 'left', 'middle' or 'right'
//   click(selector)         a real left click on the element's centre
//   screenshot()            the viewport as a PNG buffer
//   close()
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { CropScreenshot, DecodePng, ReadSurface, WaitFor } from './harness.mjs';

// Where the labels are written, and some room: text is anti-aliased, lines are not.
const kLabelBoxes = [[40, 300, 100, 318], [300, 300, 369, 318], [170, 60, 230, 78]];

// Resolves once the page is wired.
export const Ready = (driver) => driver.evaluate(() => new Promise((resolve) => {
    const Check = () => (performance.getEntriesByName('triangle-ready').length > 0 ? resolve(true) : setTimeout(Check, 20));
    Check();
}));

export const FetchesOfTheModel = () => performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('/triangle_model.wasm')).length;

const Value = (driver, id) => driver.evaluate((which) => document.getElementById(which).value, id);

// The menu closed as the item is chosen, and a frame drawn since: on a loaded machine a
// screenshot taken at once can still show the closing menu over the surface.
async function Choose(driver, item) {
    await driver.click('#N1');
    await driver.click(`#${item}`);
    await WaitFor('the menu closed', () => driver.evaluate(() => document.getElementById('N1').getAttribute('aria-expanded') !== 'true'));
    await driver.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))));
}

async function ShownSurface(driver) {
    const [box, ratio] = await driver.evaluate(() => {
        const r = document.getElementById('Image1').getBoundingClientRect();
        return [{ x: r.left, y: r.top, width: r.width, height: r.height }, devicePixelRatio];
    });
    return CropScreenshot(DecodePng(await driver.screenshot()), box, ratio);
}

// Open(): a driver on a freshly loaded page under ru-RU; server: the ServeFolder that
// serves it.
export function EngineChecks(engine, Open, server) {
    test(`${engine}: the typical use by real pointer input, with the decimal comma of ru-RU, under the policy`, async () => {
        const reported = server().violations.length;
        const driver = await Open();
        try {
            assert.ok(await Ready(driver));
            assert.equal(await driver.evaluate(FetchesOfTheModel), 1, 'the model is fetched once');
            assert.ok((await ReadSurface(driver)).allWhite(), 'the surface is white from the start');
            await driver.press('left', 40, 300);
            await driver.press('right', 300, 300);
            await driver.press('middle', 170, 60);
            const state = await driver.evaluate(async () => (await (await import('./model.js')).LoadModel()).TriangleState());
            assert.deepEqual([state.X1, state.Y1, state.X2, state.Y2, state.X3, state.Y3], [40, 300, 300, 300, 170, 60]);
            await Choose(driver, 'N2');
            await Choose(driver, 'N4');
            await Choose(driver, 'N3');
            assert.equal(await Value(driver, 'Edit1'), '805,893762558247');
            assert.equal(await Value(driver, 'Edit2'), '31200');

            for (const [name, bitmap] of [['stored', await ReadSurface(driver)], ['on the screen', await ShownSurface(driver)]]) {
                assert.equal(bitmap.ratio, 1);
                assert.deepEqual(bitmap.greyPixels(kLabelBoxes).slice(0, 5), [], `no grey ${name}`);
                // The bottom side, 3 pixels across, centred on row 300.
                for (const x of [100, 170, 250])
                    assert.deepEqual(bitmap.blackRunsInColumn(x, 290, 310), [3], `the bottom side ${name} at x ${x}`);
                assert.ok(!bitmap.allWhite([40, 302, 80, 312]), `label 40,300 ${name}`);
            }
            // The area error's box, and the page going on.
            await driver.evaluate(async () => (await (await import('./model.js')).LoadModel()).SetVertex(1, 46340, 0));
            await driver.evaluate(async () => (await (await import('./model.js')).LoadModel()).SetVertex(2, 65536, 1));
            await driver.evaluate(async () => (await (await import('./model.js')).LoadModel()).SetVertex(0, 0, 0));
            await Choose(driver, 'N3');
            assert.equal(await driver.evaluate(() => document.getElementById('ErrorBox').open && document.getElementById('ErrorBoxText').textContent), 'Invalid floating point operation.');
            assert.deepEqual(server().violations.slice(reported), [], 'no violation of the policy');
            // Inline code of the test's own is refused and reported: the reports do come.
            await driver.evaluate(() => {
                const script = document.createElement('script');
                script.textContent = 'self.inlineRan = true;';
                document.head.append(script);
            });
            await WaitFor('the inline script reported', async () => server().violations.length > reported);
            assert.equal(await driver.evaluate(() => self.inlineRan ?? false), false, 'inline code did not run');
        } finally {
            await driver.close();
        }
    });

    test(`${engine}: no context menu, auto-scroll or paste from presses on the surface`, async () => {
        const driver = await Open();
        try {
            await Ready(driver);
            await driver.evaluate(() => {
                self.defaults = [];
                for (const type of ['mousedown', 'mouseup', 'auxclick', 'contextmenu', 'paste'])
                    addEventListener(type, (event) => self.defaults.push(`${type} ${event.button ?? ''} ${event.defaultPrevented ? 'prevented' : 'allowed'}`));
            });
            await driver.press('right', 300, 300);
            await driver.press('middle', 170, 60);
            const seen = await driver.evaluate(() => self.defaults);
            assert.ok(seen.includes('contextmenu 2 prevented'), seen.join('; '));
            assert.ok(seen.includes('mousedown 1 prevented'), seen.join('; '));
            assert.deepEqual(seen.filter((entry) => !entry.endsWith(' prevented')), [], 'every reaction kept off');
            const { X2, X3 } = await driver.evaluate(async () => (await (await import('./model.js')).LoadModel()).TriangleState());
            assert.deepEqual([X2, X3], [300, 170]);
            assert.equal(await driver.evaluate(() => window.scrollY), 0);
        } finally {
            await driver.close();
        }
    });

    test(`${engine}: the decimal separator from the engine's own number formats, any language list`, async () => {
        const driver = await Open();
        try {
            await Ready(driver);
            const rows = [[['ru-RU'], ','], [['en-US'], '.'], [['de-DE'], ','], [['C'], '.'], [['C', 'fr-FR'], ',']];
            for (const [languages, separator] of rows) {
                const got = await driver.evaluate(async (list) => (await import('./user_locale.js')).UserDecimalSeparator(list), languages);
                assert.equal(got, separator, JSON.stringify(languages));
            }
        } finally {
            await driver.close();
        }
    });
}
