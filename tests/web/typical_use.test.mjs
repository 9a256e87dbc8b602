// SPDX-License-Identifier: MIT
// The typical use through real mouse input at device pixel ratios 1, 1.5 and 2: the
// vertices, the drawn outline (black, 3 pixels wide, no grey, as stored and as shown),
// both boxes, and the decimal separator of the browser's language.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Choose, ModelState, PageFixture, PressOnSurface, PressTriangle, ReadSurface, ScreenshotSurface } from './harness.mjs';

const site = PageFixture();

// Where the labels are written, and some room: text is anti-aliased, lines are not.
const kLabelBoxes = [[40, 300, 100, 318], [300, 300, 369, 318], [170, 60, 230, 78]];
// Device pixels across a 3-pixel line: 4.5 at 1.5 covers 4 or 5 of them.
const kLineWidths = { 1: [3], 1.5: [4, 5], 2: [6] };

for (const ratio of [1, 1.5, 2]) {
    test(`typical use at device pixel ratio ${ratio}`, async () => {
        const { context, page, problems } = await site.Open({ deviceScaleFactor: ratio, locale: 'en-US' });
        let surface = await ReadSurface(page);
        assert.equal(surface.width, Math.ceil(369 * ratio));
        assert.ok(surface.allWhite(), 'the surface is white from the start');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');

        // Fractional positions inside a pixel are floored.
        await PressOnSurface(page, 'left', 40.5, 300.7);
        await PressOnSurface(page, 'right', 300, 300);
        await PressOnSurface(page, 'middle', 170.9, 60);
        const state = await ModelState(page);
        assert.deepEqual([state.X1, state.Y1, state.X2, state.Y2, state.X3, state.Y3], [40, 300, 300, 300, 170, 60]);
        assert.ok((await ReadSurface(page)).allWhite(), 'presses draw nothing');
        assert.equal(await page.inputValue('#Edit1'), '0');

        await Choose(page, 'Нарисовать');
        await Choose(page, 'Периметр');
        assert.equal(await page.inputValue('#Edit1'), '805.893762558247');
        await Choose(page, 'Площадь');
        assert.equal(await page.inputValue('#Edit2'), '31200');

        surface = await ReadSurface(page);
        for (const [name, bitmap] of [['stored', surface], ['on the screen', await ScreenshotSurface(page)]]) {
            assert.deepEqual(bitmap.greyPixels(kLabelBoxes).slice(0, 5), [], `no grey ${name}`);
            // The bottom side, centred on row 300.
            for (const x of [100, 170, 250]) {
                const column = Math.floor((x + 0.5) * ratio);
                const runs = bitmap.blackRunsInColumn(column, Math.floor(290 * ratio), Math.ceil(310 * ratio));
                assert.equal(runs.length, 1, `one line ${name} at x ${x}`);
                assert.ok(kLineWidths[ratio].includes(runs[0]), `width ${runs[0]} ${name} at x ${x}`);
                assert.ok(bitmap.isBlack(column, Math.floor(300.5 * ratio)));
            }
            // The left side crosses row 180 once; the labels sit at the vertices.
            assert.equal(bitmap.blackRunsInRow(Math.floor(180.5 * ratio), 0, Math.floor(170 * ratio)).length, 1);
            assert.ok(!bitmap.allWhite([40, 302, 80, 312]), `label 40,300 ${name}`);
        }
        assert.deepEqual(problems, []);
        await context.close();
    });
}

for (const [locale, perimeter] of [['ru-RU', '805,893762558247'], ['en-US', '805.893762558247'], ['de-CH', '805.893762558247'], ['fr-FR', '805,893762558247']]) {
    test(`the decimal separator under ${locale}`, async () => {
        const { context, page } = await site.Open({ locale });
        await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
        await Choose(page, 'Периметр');
        assert.equal(await page.inputValue('#Edit1'), perimeter);
        await context.close();
    });
}
