// SPDX-License-Identifier: MIT
// Presses on the drawing surface through real mouse input: the browser's buttons mapped
// to the three vertices, none of the browser's own reactions to them, positions floored,
// presses off the surface setting nothing, and the bitmap kept across a change of the
// device pixel ratio.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ModelState, PageFixture, PressOnSurface, ReadSurface } from './harness.mjs';

const site = PageFixture();

const Vertices = async (page) => {
    const s = await ModelState(page);
    return [[s.X1, s.Y1], [s.X2, s.Y2], [s.X3, s.Y3]];
};

// Records whether the page let the browser act on each mouse event that reached it.
const RecordDefaults = (page) => page.evaluate(() => {
    window.defaults = [];
    for (const type of ['mousedown', 'mouseup', 'auxclick', 'contextmenu'])
        window.addEventListener(type, (event) => window.defaults.push(`${type} ${event.button} ${event.defaultPrevented ? 'prevented' : 'allowed'}`));
});

test('the three buttons set the three vertices and nothing else happens', async () => {
    const { context, page, problems } = await site.Open();
    await RecordDefaults(page);
    await PressOnSurface(page, 'right', 300, 300);
    await PressOnSurface(page, 'middle', 170, 60);
    await PressOnSurface(page, 'left', 40, 300);
    assert.deepEqual(await Vertices(page), [[40, 300], [300, 300], [170, 60]]);
    // No context menu on the right press, no auto-scroll or paste on the middle one.
    assert.deepEqual(await page.evaluate(() => window.defaults), [
        'mousedown 2 prevented', 'contextmenu 2 prevented', 'mouseup 2 prevented', 'auxclick 2 prevented',
        'mousedown 1 prevented', 'mouseup 1 prevented', 'auxclick 1 prevented',
        'mousedown 0 prevented', 'mouseup 0 prevented',
    ]);
    // The last press of a button wins, with a modifier held or as a double click.
    await page.keyboard.down('Shift');
    await PressOnSurface(page, 'right', 10, 20);
    await page.keyboard.up('Shift');
    const box = await page.locator('#Image1').boundingBox();
    await page.mouse.dblclick(box.x + 5, box.y + 6);
    assert.deepEqual(await Vertices(page), [[5, 6], [10, 20], [170, 60]]);
    assert.ok((await ReadSurface(page)).allWhite(), 'presses draw nothing');
    assert.deepEqual(problems, []);
    await context.close();
});

test('a drag from the surface across the form selects no text', async () => {
    const { context, page } = await site.Open();
    const box = await page.locator('#Image1').boundingBox();
    await page.mouse.move(box.x + 200, box.y + 200);
    await page.mouse.down();
    await page.mouse.move(box.x + 300, box.y + 450, { steps: 10 });
    await page.mouse.up();
    assert.equal(await page.evaluate(() => getSelection().toString()), '');
    await context.close();
});

// A second button pressed while the left one is held: only a press on the surface counts.
for (const [where, target, sets] of [
    ['on the surface', { surface: [300, 300] }, true],
    ['on the form background', { page: [380, 200] }, false],
    ['on the instruction line', { selector: '#Label3' }, false],
    ['on the perimeter box', { selector: '#Edit1' }, false],
]) {
    test(`a right press ${where} while the left button is held`, async () => {
        const { context, page } = await site.Open();
        const box = await page.locator('#Image1').boundingBox();
        await page.mouse.move(box.x + 40, box.y + 300);
        await page.mouse.down({ button: 'left' });
        let point;
        if (target.surface)
            point = [box.x + target.surface[0], box.y + target.surface[1]];
        else if (target.page)
            point = target.page;
        else {
            const other = await page.locator(target.selector).boundingBox();
            point = [other.x + other.width / 2, other.y + other.height / 2];
        }
        await page.mouse.move(...point, { steps: 5 });
        await page.mouse.down({ button: 'right' });
        await page.mouse.up({ button: 'right' });
        await page.mouse.up({ button: 'left' });
        assert.deepEqual(await Vertices(page), [[40, 300], sets ? [300, 300] : [0, 0], [0, 0]]);
        await context.close();
    });
}

// Positions in CSS pixels at a ratio; the last device pixel still belongs to the surface.
for (const [ratio, x, y, expected] of [
    [1, 368.9, 368.9, [368, 368]],
    [1.5, 553 / 1.5, 553 / 1.5, [368, 368]],
    [2, 368.75, 0.25, [368, 0]],
    [1, 369.2, 100, null],
    [1.5, 100, 369.4, null],
    [1, -0.5, 100, null],
]) {
    test(`a press at ${x.toFixed(2)},${y.toFixed(2)} at ratio ${ratio}`, async () => {
        const { context, page } = await site.Open({ deviceScaleFactor: ratio });
        await PressOnSurface(page, 'left', 7, 7);
        await PressOnSurface(page, 'left', x, y);
        assert.deepEqual((await Vertices(page))[0], expected ?? [7, 7]);
        await context.close();
    });
}

// The ratio changes with zoom, which a test cannot drive: the canvas alone, at ratio 1
// re-rendered at 2, as the surface does it when the ratio changes.
test('a change of the device pixel ratio keeps the drawing and sharpens the next one', async () => {
    const { context, page } = await site.Open();
    const runs = await page.evaluate(async () => {
        const { Canvas } = await import('./canvas.js');
        const element = document.createElement('canvas');
        const canvas = new Canvas(element, 369, 369, 1);
        const context = element.getContext('2d');
        const column = (x, from, to) => {
            const data = context.getImageData(x, from, 1, to - from).data;
            const colours = [];
            for (let i = 0; i < data.length; i += 4)
                colours.push(data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 0 ? 'black' : data[i] === 255 && data[i + 1] === 255 && data[i + 2] === 255 ? 'white' : 'grey');
            return colours.join(' ').replace(/(\w+)( \1)*/g, (run, colour) => `${colour}*${run.split(' ').length}`);
        };
        canvas.penWidth = 3;
        canvas.MoveTo(40, 300);
        canvas.LineTo(300, 300);
        const before = [element.width, column(170, 295, 305)];
        canvas.SetDevicePixelRatio(2);
        const scaled = [element.width, element.style.width, column(341, 590, 610)];
        canvas.MoveTo(40, 200);
        canvas.LineTo(300, 200);
        return { before, scaled, drawn: column(341, 390, 410) };
    });
    assert.deepEqual(runs.before, [369, 'white*4 black*3 white*3']);
    // Scaled without smoothing, and shown at the same size.
    assert.deepEqual(runs.scaled, [738, '369px', 'white*8 black*6 white*6']);
    assert.equal(runs.drawn, 'white*8 black*6 white*6');
    await context.close();
});
