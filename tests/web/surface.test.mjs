// SPDX-License-Identifier: MIT
// Presses on the drawing surface through real mouse input: the browser's buttons mapped
// to the three vertices, none of the browser's own reactions to them, positions floored,
// presses off the surface setting nothing, chords, and the bitmap kept across a resize
// and a change of the device pixel ratio.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Choose, ModelState, PageFixture, PressOnSurface, PressTriangle, ReadSurface, ScreenPixel, WaitFor } from './harness.mjs';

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

// The model's cursor: a cross-hair of its blue, eight pixels each way of the cursor's
// pixel, only while the surface has focus.
test('the keyboard cursor is drawn as the model has it, over the focused surface', async () => {
    const { context, page } = await site.Open();
    const box = await page.locator('#Image1').boundingBox();
    const At = (x, y) => ScreenPixel(page, box.x + x + 0.5, box.y + y + 0.5);
    assert.equal(await At(184, 184), 'rgb(255, 255, 255)', 'no cursor before the surface has focus');
    await page.locator('#Image1').focus();
    const blue = 'rgb(26, 115, 232)';
    for (const [x, y] of [[184, 184], [176, 184], [192, 184], [184, 176], [184, 192]])
        assert.equal(await At(x, y), blue, `the cross-hair at ${x},${y}`);
    for (const [x, y] of [[175, 184], [193, 184], [184, 175], [184, 193], [185, 185]])
        assert.equal(await At(x, y), 'rgb(255, 255, 255)', `nothing of the cursor at ${x},${y}`);
    await context.close();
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

// The bitmap keeps its pixels for the whole run: a phone turned (the page narrower than
// the form, then back) and a move to a screen of another ratio, then back, show the
// very pixels shown before. Headless Chromium changes the ratio it emulates without the
// events a real one sends: the test sends the resize itself.
const Ratio = async (page, cdp, deviceScaleFactor) => {
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 500, height: 560, deviceScaleFactor, mobile: false });
    await page.evaluate(() => dispatchEvent(new Event('resize')));
};
const Width = (page, width) => page.setViewportSize({ width, height: 560 });
for (const [what, Change, Restore, deviceScaleFactor = 1] of [
    ['the page narrower than the form and back', (page) => Width(page, 300), (page) => Width(page, 500)],
    ['the page narrower than the form and back at ratio 2', (page) => Width(page, 300), (page) => Width(page, 500), 2],
    ['the device pixel ratio 1 to 2 and back', (page, cdp) => Ratio(page, cdp, 2), (page, cdp) => Ratio(page, cdp, 1)],
    ['the device pixel ratio 1 to 1.5 and back', (page, cdp) => Ratio(page, cdp, 1.5), (page, cdp) => Ratio(page, cdp, 1)],
]) {
    test(`the drawing comes back pixel for pixel: ${what}`, async () => {
        const { context, page } = await site.Open({ deviceScaleFactor });
        const cdp = await context.newCDPSession(page);
        await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
        await Choose(page, 'Нарисовать');
        const Shown = () => page.evaluate(() => {
            const canvas = document.getElementById('Image1');
            return [canvas.width, [...canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data].join()];
        });
        const before = await Shown();
        const width = () => page.evaluate(() => document.getElementById('Image1').width);
        await Change(page, cdp);
        await WaitFor('the surface shown at the new size', async () => await width() !== before[0]);
        await Restore(page, cdp);
        await WaitFor('the surface shown at its size again', async () => await width() === before[0]);
        const after = await Shown();
        assert.equal(after[0], before[0]);
        assert.ok(after[1] === before[1], 'every pixel as before');
        await context.close();
    });
}

// A button pressed while another is held comes as a pointermove, which some engines
// also send, with the same button, for a button held since its own press: only a bit
// new to the held buttons is a press.
test('a move that carries a button held since its press sets nothing', async () => {
    const { context, page } = await site.Open();
    const sets = await page.evaluate(() => {
        const surface = document.getElementById('Image1');
        const box = surface.getBoundingClientRect();
        const Send = (type, x, y, button, buttons) => surface.dispatchEvent(new PointerEvent(type, {
            bubbles: true, pointerType: 'mouse', isPrimary: true, clientX: box.left + x, clientY: box.top + y, button, buttons,
        }));
        Send('pointerdown', 300, 300, 2, 2);
        // The right button held: a move reported with it, and after its release.
        Send('pointermove', 200, 100, 2, 2);
        Send('pointerup', 200, 100, 2, 0);
        Send('pointermove', 205, 100, 2, 0);
        // A real chord: left held, then right pressed.
        Send('pointerdown', 40, 300, 0, 1);
        Send('pointermove', 10, 20, 2, 3);
        Send('pointermove', 11, 21, 2, 3);
        return [...document.getElementById('Image1Announcer').children].map((line) => line.textContent);
    });
    assert.deepEqual(sets, ['Вершина 2: 300,300', 'Вершина 1: 40,300', 'Вершина 2: 10,20']);
    assert.deepEqual((await Vertices(page)).slice(0, 2), [[40, 300], [10, 20]]);
    await context.close();
});
