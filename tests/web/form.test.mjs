// SPDX-License-Identifier: MIT
// The page as a form: the designed geometry, fonts and colours, the menu bar as a real
// menu, the error box as the application's handler, and what axe-core finds.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { Choose, ModelState, PageFixture, PressOnSurface, SetTriangle } from './harness.mjs';

const site = PageFixture();

// Client coordinates, as the form is designed.
const kControls = {
    Image1: [8, 8, 369, 369],
    Label3: [40, 384, 298, 13],
    Label1: [40, 408, 77, 20],
    Edit1: [128, 408, 249, 21],
    Label2: [40, 440, 73, 20],
    Edit2: [128, 440, 249, 21],
};

test('every control at its designed place, size, font and colour', async () => {
    const { context, page } = await site.Open();
    assert.equal(await page.title(), 'Треугольник');
    const layout = await page.evaluate((ids) => {
        const client = document.querySelector('.client').getBoundingClientRect();
        const bar = document.getElementById('MainMenu1').getBoundingClientRect();
        const place = (id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            return [box.left - client.left, box.top - client.top, box.width, box.height];
        };
        const style = (id) => {
            const s = getComputedStyle(document.getElementById(id));
            return [s.fontSize, s.fontFamily.split(',')[0].replaceAll('"', ''), s.color];
        };
        return {
            client: [client.left, client.top, client.width, client.height],
            bar: [bar.left, bar.top, bar.width, bar.height],
            controls: Object.fromEntries(ids.map((id) => [id, place(id)])),
            styles: Object.fromEntries(['Label3', 'Label1', 'Label2', 'Edit1', 'Edit2'].map((id) => [id, style(id)])),
            background: getComputedStyle(document.documentElement).backgroundColor,
            buttonFace: (() => {
                const probe = document.createElement('div');
                probe.style.color = 'ButtonFace';
                document.body.append(probe);
                const colour = getComputedStyle(probe).color;
                probe.remove();
                return colour;
            })(),
            texts: [document.getElementById('Edit1').value, document.getElementById('Edit2').value],
            rendered: document.fonts.check('11px "Liberation Sans"', 'Задайте'),
        };
    }, Object.keys(kControls));
    assert.deepEqual(layout.client, [0, 20, 386, 470], 'the client area under the menu bar');
    assert.deepEqual(layout.bar.slice(1, 4), [0, layout.bar[2], 20]);
    for (const [id, place] of Object.entries(kControls))
        assert.deepEqual(layout.controls[id].map(Math.round), place, id);
    assert.deepEqual(layout.styles, {
        Label3: ['11px', 'Liberation Sans', 'rgb(255, 0, 0)'],
        Label1: ['16px', 'Liberation Sans', 'rgb(0, 0, 0)'],
        Label2: ['16px', 'Liberation Sans', 'rgb(0, 0, 0)'],
        Edit1: ['11px', 'Liberation Sans', 'rgb(0, 0, 0)'],
        Edit2: ['11px', 'Liberation Sans', 'rgb(0, 0, 0)'],
    });
    assert.equal(layout.background, layout.buttonFace);
    assert.deepEqual(layout.texts, ['0', '0']);
    assert.ok(layout.rendered, 'Liberation Sans is the font in use');
    await context.close();
});

test('the menu holds the four commands in order, with no shortcuts', async () => {
    const { context, page } = await site.Open();
    const title = page.getByRole('menuitem', { name: 'Треугольник' });
    assert.equal(await title.getAttribute('aria-expanded'), 'false');
    await title.click();
    assert.equal(await title.getAttribute('aria-expanded'), 'true');
    const menu = page.getByRole('menu');
    assert.deepEqual(await menu.getByRole('menuitem').allTextContents(), ['Нарисовать', 'Площадь', 'Периметр', 'Очистить']);
    assert.equal(await page.locator('[accesskey], [aria-keyshortcuts]').count(), 0);
    assert.ok(!(await page.locator('[role=menuitem]').allTextContents()).some((text) => text.includes('&')));

    // A choice closes the menu, runs the command, and focus goes back to the box.
    await menu.getByRole('menuitem', { name: 'Периметр' }).click();
    assert.ok(await menu.isHidden());
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');

    // Escape closes it.
    await title.click();
    await page.keyboard.press('Escape');
    assert.ok(await menu.isHidden());

    // A press elsewhere closes it and does nothing more: no vertex is set.
    await title.click();
    await PressOnSurface(page, 'left', 100, 100);
    assert.ok(await menu.isHidden());
    assert.equal((await ModelState(page)).X1, 0);
    await PressOnSurface(page, 'left', 100, 100);
    assert.equal((await ModelState(page)).X1, 100);
    await context.close();
});

// A press outside the open menu, on the form's background or on a label, closes it and
// leaves the focus where it was before the menu opened, as on the desktop.
for (const opened of ['mouse', 'keyboard']) {
    for (const [where, Point] of [
        ['the background', (form) => [form.x + 4, form.y + form.height - 4]],
        ['a label', (form, label) => [label.x + 4, label.y + label.height / 2]],
    ]) {
        test(`a press on ${where} with the menu open by the ${opened} keeps the focus where it was`, async () => {
            const { context, page } = await site.Open();
            await page.locator('#Edit2').click();
            if (opened === 'mouse') {
                await page.locator('#N1').click();
            } else {
                await page.locator('#N1').focus();
                await page.keyboard.press('ArrowDown');
            }
            assert.equal(await page.getAttribute('#N1', 'aria-expanded'), 'true', 'the menu opened');
            const [x, y] = Point(await page.locator('#Form1').boundingBox(), await page.locator('#Label1').boundingBox());
            await page.mouse.click(x, y);
            assert.equal(await page.getAttribute('#N1', 'aria-expanded'), 'false', 'the menu closed');
            const focused = await page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
            // Opened from the keyboard, the menu's title had the focus.
            assert.equal(focused, opened === 'mouse' ? 'Edit2' : 'N1', 'the focus is where it was as the menu opened');
            await context.close();
        });
    }
}

// The button that opened the menu still held, a second one pressed over the surface:
// the browser tells that press as a move, which must close the menu as a press does.
for (const [held, second] of [['left', 'right'], ['left', 'middle']]) {
    test(`with the ${held} button held on the open menu, a ${second} press on the surface only closes it`, async () => {
        const { context, page } = await site.Open();
        const title = await page.locator('#N1').boundingBox();
        await page.mouse.move(title.x + title.width / 2, title.y + title.height / 2);
        await page.mouse.down({ button: held });
        assert.equal(await page.getAttribute('#N1', 'aria-expanded'), 'true', 'the press opened the menu');
        const surface = await page.locator('#Image1').boundingBox();
        await page.mouse.move(surface.x + 200, surface.y + 250);
        await page.mouse.down({ button: second });
        await page.mouse.up({ button: second });
        await page.mouse.up({ button: held });
        assert.equal(await page.getAttribute('#N1', 'aria-expanded'), 'false', 'the menu closed');
        const state = await ModelState(page);
        assert.deepEqual([state.X1, state.Y1, state.X2, state.Y2, state.X3, state.Y3], [0, 0, 0, 0, 0, 0], 'no vertex set');
        await context.close();
    });
}

test('the menu works from the keyboard', async () => {
    const { context, page } = await site.Open();
    await SetTriangle(page, 0, 0, 3, 0, 0, 4);
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'N1');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Нарисовать');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Периметр');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#Edit1'), '12');
    assert.ok(await page.getByRole('menu').isHidden());
    // Up opens at the last item; Up again wraps to the one above.
    await page.keyboard.press('ArrowUp');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Очистить');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press(' ');
    assert.equal(await page.inputValue('#Edit2'), '6');
    await context.close();
});

test('the menu by keys under a pointer resting where an item opens: only movement moves the highlight', async () => {
    const { context, page } = await site.Open();
    await SetTriangle(page, 0, 0, 3, 0, 0, 4);
    // Chosen with the mouse, which then rests where "Нарисовать" was.
    await page.evaluate(() => document.addEventListener('pointermove', (event) => {
        self.resting = { screenX: event.screenX, screenY: event.screenY, clientX: event.clientX, clientY: event.clientY };
    }, true));
    await Choose(page, 'Нарисовать');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    // What a browser may send, late, to the item that opened under the resting pointer:
    // that the pointer entered it, and a move to where it already was. Chromium sends
    // it only sometimes, so the test sends it itself.
    await page.evaluate(() => {
        const item = document.getElementById('N2');
        const at = { bubbles: true, pointerType: 'mouse', isPrimary: true, ...self.resting };
        for (const type of ['pointerover', 'pointerenter', 'pointermove'])
            item.dispatchEvent(new PointerEvent(type, at));
        for (const type of ['mouseover', 'mouseenter', 'mousemove'])
            item.dispatchEvent(new MouseEvent(type, at));
    });
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Периметр');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#Edit1'), '12');
    // Real movement over an item still highlights it.
    await page.click('#N1');
    const box = await page.locator('#N5').boundingBox();
    await page.mouse.move(box.x + 10, box.y + 5);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'N5');
    await context.close();
});

test('the area error is shown in a box, and the page goes on', async () => {
    const { context, page, problems } = await site.Open();
    // Far off the surface a wrapped square makes sides that are no triangle.
    await SetTriangle(page, 0, 0, 46340, 0, 65536, 1);
    await page.fill('#Edit2', 'kept');
    await Choose(page, 'Площадь');
    const box = page.getByRole('alertdialog');
    await box.waitFor();
    assert.equal(await box.locator('.message').textContent(), 'Invalid floating point operation.');
    // The caption every front end shows, as the user reads it.
    assert.equal(await box.locator('.caption').textContent(), 'Triangletool');
    assert.deepEqual(await box.getByRole('button').allTextContents(), ['OK']);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
    assert.equal(await page.inputValue('#Edit2'), 'kept');
    assert.ok((await ModelState(page)).HalfPerimeter > 0, 'stored before the failure');
    // Modal: the surface takes no press while the box is up.
    await PressOnSurface(page, 'left', 1, 2);
    assert.equal((await ModelState(page)).X1, 0);

    await box.getByRole('button', { name: 'OK' }).click();
    assert.ok(await box.isHidden());
    await SetTriangle(page, 10, 10, 200, 30, 60, 300);
    await Choose(page, 'Периметр');
    await Choose(page, 'Площадь');
    assert.equal(await page.inputValue('#Edit1'), '789.466637651582');
    assert.equal(await page.inputValue('#Edit2'), '27050');
    await PressOnSurface(page, 'left', 1, 2);
    assert.equal((await ModelState(page)).X1, 1);
    assert.deepEqual(problems, []);
    await context.close();
});

test('an error from any handler reaches the same box; anything else thrown is an unknown exception', async () => {
    const { context, page } = await site.Open();
    const box = page.getByRole('alertdialog');
    const Thrown = [
        ['an error', () => setTimeout(() => { throw new Error('Handler failed'); }), 'Handler failed.'],
        ['a number', () => setTimeout(() => { throw 42; }), 'Unknown exception.'],
        ['a rejected promise of a string', () => { Promise.reject('no'); }, 'Unknown exception.'],
    ];
    for (const [what, Throw, shown] of Thrown) {
        await page.evaluate(Throw);
        await box.waitFor();
        assert.equal(await box.locator('.message').textContent(), shown, what);
        await page.keyboard.press('Enter');
        await box.waitFor({ state: 'hidden' });
    }
    await context.close();
});

// Evaluated by the test's driver, which the page's policy does not govern: a script
// element added to the page would be inline code, which it refuses.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const Violations = async (page, options = {}) => {
    if (!(await page.evaluate(() => 'axe' in window)))
        await page.evaluate(axeSource);
    const results = await page.evaluate((o) => window.axe.run(o.context ?? document, { resultTypes: ['violations'], ...o.options }), options);
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
};

// The designed red of the instruction line on the form's grey is 3.6:1, below the 4.5:1
// that axe asks of small text; every other rule holds everywhere, and with the user's
// preference for more contrast nothing is left.
const Checks = async (page) => [
    ...await Violations(page, { options: { rules: { 'color-contrast': { enabled: false } } } }),
    ...await Violations(page, { context: { exclude: [['#Label3']] }, options: { runOnly: ['color-contrast'] } }),
];

test('axe-core finds no violation: at start, with the menu open, with the surface focused, with the error box up', async () => {
    const { context, page } = await site.Open();
    assert.deepEqual(await Checks(page), []);
    assert.deepEqual(await Violations(page, { options: { runOnly: ['color-contrast'] } }), ['color-contrast: #Label3']);
    await page.click('#N1');
    assert.deepEqual(await Checks(page), []);
    await page.keyboard.press('Escape');
    // The surface focused from the keys, its cursor shown, after a vertex was told.
    await page.focus('#Edit2');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Image1');
    await page.keyboard.press('3');
    assert.deepEqual(await Checks(page), []);
    await SetTriangle(page, 0, 0, 46340, 0, 65536, 1);
    await Choose(page, 'Площадь');
    await page.getByRole('alertdialog').waitFor();
    assert.deepEqual(await Checks(page), []);
    // The surface is named, and described by the instruction line and how the keys set
    // vertices; the boxes are labelled by their captions.
    const snapshot = await page.evaluate(() => [
        document.getElementById('Image1').getAttribute('role'),
        document.getElementById('Image1').getAttribute('aria-label'),
        document.getElementById('Image1').getAttribute('aria-describedby').split(' ').map((id) => document.getElementById(id).textContent),
        [...document.getElementById('Edit1').labels].map((l) => l.textContent),
        [...document.getElementById('Edit2').labels].map((l) => l.textContent),
    ]);
    assert.deepEqual(snapshot.slice(0, 2), ['slider', 'Поле рисования']);
    assert.equal(snapshot[2][0], 'Задайте кординаты треугольника нажатием кнопок мыши');
    assert.match(snapshot[2][1], /^С клавиатуры: стрелки .* Shift .* 1, 2 и 3 .* Enter и пробел /);
    assert.deepEqual(snapshot.slice(3), [['Периметр'], ['Площадь']]);
    await context.close();
});

test('with more contrast asked for, axe-core finds nothing at all', async () => {
    const { context, page } = await site.Open({ contrast: 'more' });
    assert.deepEqual(await Violations(page), []);
    await context.close();
});
