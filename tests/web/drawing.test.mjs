// SPDX-License-Identifier: MIT
// The Draw and Clear commands as the page shows them: Draw right after start, labels
// over their opaque boxes and cut at the surface's edge, drawings piling up until
// Clear, and Clear touching nothing but the surface.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Choose, ModelState, PageFixture, PressOnSurface, PressTriangle, ReadSurface, ScreenPixel } from './harness.mjs';

const site = PageFixture();

test('Draw right after start writes the three "0,0" labels at the top-left corner', async () => {
    const { context, page, problems } = await site.Open();
    await Choose(page, 'Нарисовать');
    const surface = await ReadSurface(page);
    assert.ok(!surface.allWhite([0, 0, 20, 14]), 'the labels are there');
    assert.ok(surface.allWhite([20, 0, 369, 369]) && surface.allWhite([0, 14, 20, 369]), 'and nothing else');
    assert.deepEqual(problems, []);
    await context.close();
});

test('labels lie over white boxes with their top-left corner at the vertex', async () => {
    const { context, page } = await site.Open();
    await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
    await Choose(page, 'Нарисовать');
    const surface = await ReadSurface(page);
    // The bottom side runs through rows 299 to 301; the label of vertex 1 starts at row
    // 300 and hides it there, above its text.
    for (let x = 44; x < 70; ++x) {
        assert.ok(surface.isBlack(x, 299), `line above the box at ${x}`);
        assert.ok(surface.isWhite(x, 300), `box over the line at ${x}`);
    }
    // Left of the vertex the line is untouched.
    assert.ok(surface.isBlack(39, 300) && surface.isBlack(39, 301));
    await context.close();
});

test('labels near the right and bottom edges are cut at the surface', async () => {
    const { context, page, problems } = await site.Open();
    await PressTriangle(page, [330, 362], [366, 100], [100, 366]);
    await Choose(page, 'Нарисовать');
    const surface = await ReadSurface(page);
    assert.deepEqual([surface.width, surface.height], [369, 369]);
    assert.ok(!surface.allWhite([331, 363, 369, 369]), 'the label of vertex 1 reaches the corner');
    assert.ok(!surface.allWhite([366, 100, 369, 110]), 'the label of vertex 2 reaches the right edge');
    assert.ok(!surface.allWhite([100, 366, 140, 369]), 'the label of vertex 3 reaches the bottom edge');
    // Nothing is painted beside the surface: the form's background is there.
    const box = await page.locator('#Image1').boundingBox();
    const background = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
    assert.equal(await ScreenPixel(page, box.x + 371, box.y + 366), background);
    assert.equal(await ScreenPixel(page, box.x + 110, box.y + 371), background);
    assert.deepEqual(await page.locator('#Image1').boundingBox(), box);
    assert.deepEqual(problems, []);
    await context.close();
});

test('drawings pile up until Clear, which touches nothing but the surface', async () => {
    const { context, page } = await site.Open();
    await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
    await Choose(page, 'Нарисовать');
    await Choose(page, 'Периметр');
    await PressOnSurface(page, 'right', 300, 200);
    await Choose(page, 'Нарисовать');
    let surface = await ReadSurface(page);
    assert.ok(surface.isBlack(170, 300), 'the old bottom side');
    assert.ok(surface.isBlack(170, 250), 'the new one, to the moved vertex');

    await Choose(page, 'Очистить');
    surface = await ReadSurface(page);
    assert.ok(surface.allWhite());
    const state = await ModelState(page);
    assert.deepEqual([state.X2, state.Y2], [300, 200]);
    assert.equal(await page.inputValue('#Edit1'), '805.893762558247');

    // After Clear, Draw paints in black and 3 pixels wide again.
    await PressOnSurface(page, 'left', 40, 200);
    await Choose(page, 'Нарисовать');
    surface = await ReadSurface(page);
    assert.ok(surface.isWhite(170, 300) && surface.isWhite(170, 250));
    assert.deepEqual(surface.blackRunsInColumn(170, 190, 210), [3]);
    assert.deepEqual(surface.greyPixels([[40, 200, 100, 218], [300, 200, 369, 218], [170, 60, 230, 78]]).slice(0, 5), []);
    await context.close();
});
