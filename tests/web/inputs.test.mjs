// SPDX-License-Identifier: MIT
// Every vertex without a three-button mouse, through real input from Chromium's
// DevTools protocol: taps on a touch screen, a pen, the keys alone with the menu, the
// turn after a right press, what the live region tells, and the form on a 360-pixel
// phone, scaled as one with the outline still aliased.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ModelState, PageFixture, ReadSurface, ScreenshotSurface } from './harness.mjs';

const site = PageFixture();

const kTypical = [[40, 300], [300, 300], [170, 60]];
const Vertices = async (page) => {
    const s = await ModelState(page);
    return [[s.X1, s.Y1], [s.X2, s.Y2], [s.X3, s.Y3]];
};
// What the live region has told, in order, and the last of it.
// A repeat ends in a no-break space, which a reader does not say.
const Announcements = (page) => page.evaluate(() => [...document.getElementById('Image1Announcer').children].map((line) => line.textContent.trim()));
const Told = async (page) => (await Announcements(page)).at(-1);
const Active = (page) => page.evaluate(() => document.activeElement.id);

// Where surface pixel x, y is on the page, inside the pixel, at the form's scale.
async function OnSurface(page, x, y) {
    const box = await page.locator('#Image1').boundingBox();
    const scale = await page.evaluate(() => {
        const client = document.querySelector('.client');
        return client.getBoundingClientRect().width / client.offsetWidth;
    });
    return [box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale];
}

async function Tap(page, x, y) {
    const [px, py] = await OnSurface(page, x, y);
    await page.touchscreen.tap(px, py);
}

async function TapMenu(page, id) {
    const Centre = async (selector) => {
        const box = await page.locator(selector).boundingBox();
        return [box.x + box.width / 2, box.y + box.height / 2];
    };
    await page.touchscreen.tap(...await Centre('#N1'));
    await page.locator(`#${id}`).waitFor();
    await page.touchscreen.tap(...await Centre(`#${id}`));
}

test('the typical use by touch taps, the menu tapped too', async () => {
    const { context, page, problems } = await site.Open({ hasTouch: true, locale: 'ru-RU' });
    for (const [x, y] of kTypical)
        await Tap(page, x, y);
    // One vertex a tap, none again from the mouse events the browser makes of it.
    assert.deepEqual(await Vertices(page), kTypical);
    assert.equal(await Active(page), 'Edit1', 'a tap does not move focus');
    await TapMenu(page, 'N2');
    await TapMenu(page, 'N4');
    await TapMenu(page, 'N3');
    assert.equal(await page.inputValue('#Edit1'), '805,893762558247');
    assert.equal(await page.inputValue('#Edit2'), '31200');
    assert.ok(!(await ReadSurface(page)).allWhite(), 'drawn');
    // A swipe across the surface scrolls nothing and sets nothing more.
    const cdp = await context.newCDPSession(page);
    const [sx, sy] = await OnSurface(page, 100, 100);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: sx, y: sy }] });
    for (let i = 1; i <= 10; ++i)
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: sx + 5 * i, y: sy - 20 * i }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.deepEqual(await Vertices(page), [[100, 100], [300, 300], [170, 60]]);
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
    // A fourth tap takes vertex 2: the turn goes on from the last one set.
    await Tap(page, 10, 20);
    assert.deepEqual((await Vertices(page))[1], [10, 20]);
    assert.deepEqual(problems, []);
    await context.close();
});

// What the browser was let do on the way: each context menu, selection or drag begun,
// and whether the page stopped it.
const RecordDefaults = (page) => page.evaluate(() => {
    self.defaults = [];
    for (const type of ['contextmenu', 'selectstart', 'dragstart'])
        addEventListener(type, (event) => self.defaults.push(`${type} ${event.defaultPrevented ? 'prevented' : 'allowed'}`));
});
const Allowed = (page) => page.evaluate(() => self.defaults.filter((entry) => entry.endsWith('allowed')));

test('a long press of a finger sets one vertex, and selects, drags and opens nothing', async () => {
    const { context, page } = await site.Open({ hasTouch: true, isMobile: true });
    await RecordDefaults(page);
    const cdp = await context.newCDPSession(page);
    const [x, y] = await OnSurface(page, 100, 120);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    // Held past every engine's long-press delay: the press itself is the input.
    await new Promise((resolve) => setTimeout(resolve, 900));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    assert.deepEqual(await Vertices(page), [[100, 120], [0, 0], [0, 0]]);
    assert.equal(await page.evaluate(() => getSelection().toString()), '');
    assert.deepEqual(await Allowed(page), []);
    await context.close();
});

test('a mouse drag from the surface across the form selects, drags and opens nothing', async () => {
    const { context, page } = await site.Open();
    await RecordDefaults(page);
    const [x, y] = await OnSurface(page, 200, 200);
    for (const button of ['left', 'right', 'middle']) {
        await page.mouse.move(x, y);
        await page.mouse.down({ button });
        await page.mouse.move(x + 100, y + 250, { steps: 10 });
        await page.mouse.up({ button });
    }
    assert.equal(await page.evaluate(() => getSelection().toString()), '');
    assert.deepEqual(await Allowed(page), []);
    // The right press asked for a context menu, which the surface refused.
    assert.ok((await page.evaluate(() => self.defaults)).includes('contextmenu prevented'));
    await context.close();
});

test('two fingers down together set two vertices', async () => {
    const { context, page } = await site.Open({ hasTouch: true });
    const cdp = await context.newCDPSession(page);
    const [ax, ay] = await OnSurface(page, 40, 300);
    const [bx, by] = await OnSurface(page, 300, 300);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: ax, y: ay, id: 1 }, { x: bx, y: by, id: 2 }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.deepEqual((await Vertices(page)).slice(0, 2), [[40, 300], [300, 300]]);
    // Each is told, in order.
    assert.deepEqual(await Announcements(page), ['Вершина 1: 40,300', 'Вершина 2: 300,300']);
    await context.close();
});

test('the typical use by pen, its barrel button counted as its tip', async () => {
    const { context, page } = await site.Open({ locale: 'ru-RU' });
    const cdp = await context.newCDPSession(page);
    const Pen = async (x, y, button = 'left') => {
        const [px, py] = await OnSurface(page, x, y);
        const common = { x: px, y: py, button, clickCount: 1, pointerType: 'pen' };
        await cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: px, y: py, pointerType: 'pen' });
        await cdp.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...common, buttons: button === 'left' ? 1 : 2 });
        await cdp.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...common, buttons: 0 });
    };
    await Pen(40, 300);
    await Pen(300, 300, 'right');
    await Pen(170, 60);
    assert.deepEqual(await Vertices(page), kTypical);
    await page.click('#N1');
    await page.click('#N4');
    await page.click('#N1');
    await page.click('#N3');
    assert.equal(await page.inputValue('#Edit1'), '805,893762558247');
    assert.equal(await page.inputValue('#Edit2'), '31200');
    await context.close();
});

test('the menu takes a press on its title dragged to an item and released there, by mouse, pen and touch', async () => {
    const { context, page, problems } = await site.Open({ hasTouch: true, locale: 'ru-RU' });
    const cdp = await context.newCDPSession(page);
    const Centre = async (selector) => {
        const box = await page.locator(selector).boundingBox();
        return [box.x + box.width / 2, box.y + box.height / 2];
    };
    const Open = () => page.evaluate(() => !document.getElementById('N1Menu').hidden);
    // From the title's centre to the given point in steps, pressed all the way.
    const Drags = {
        mouse: async ([x0, y0], [x1, y1]) => {
            await page.mouse.move(x0, y0);
            await page.mouse.down();
            await page.mouse.move(x1, y1, { steps: 8 });
            await page.mouse.up();
        },
        pen: async ([x0, y0], [x1, y1]) => {
            const common = { button: 'left', clickCount: 1, pointerType: 'pen' };
            await cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: x0, y: y0, pointerType: 'pen' });
            await cdp.send('Input.dispatchMouseEvent', { type: 'mousePressed', x: x0, y: y0, buttons: 1, ...common });
            for (let i = 1; i <= 8; ++i) {
                await cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: x0 + (x1 - x0) * i / 8,
                    y: y0 + (y1 - y0) * i / 8, button: 'left', buttons: 1, pointerType: 'pen' });
            }
            await cdp.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x: x1, y: y1, buttons: 0, ...common });
        },
        touch: async ([x0, y0], [x1, y1]) => {
            await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y: y0 }] });
            for (let i = 1; i <= 8; ++i) {
                await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
                    touchPoints: [{ x: x0 + (x1 - x0) * i / 8, y: y0 + (y1 - y0) * i / 8 }] });
            }
            await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        },
    };
    await page.evaluate(() => document.getElementById('Edit2').focus());
    for (const [pointer, Drag] of Object.entries(Drags)) {
        await page.fill('#Edit1', '0');
        await page.fill('#Edit2', '0');
        await page.evaluate(() => document.getElementById('Edit2').focus());
        // Released over Периметр: it runs, and the menu closes with focus back in Edit2.
        const title = await Centre('#N1');
        await page.evaluate(async () => {
            const model = await (await import('./model.js')).LoadModel();
            model.SetVertex(0, 40, 300);
            model.SetVertex(1, 300, 300);
            model.SetVertex(2, 170, 60);
        });
        // The items are laid out only while the menu is open: their place from a first opening.
        await page.click('#N1');
        const perimeter = await Centre('#N4');
        await page.keyboard.press('Escape');
        await page.evaluate(() => document.getElementById('Edit2').focus());
        await Drag(title, perimeter);
        assert.equal(await page.inputValue('#Edit1'), '805,893762558247', `${pointer}: Периметр ran`);
        assert.equal(await Open(), false, `${pointer}: the menu closed`);
        assert.equal(await Active(page), 'Edit2', `${pointer}: focus back where it was`);
        // Released away from the menu: it stays open, as after a click, and nothing runs.
        const [bx, by] = await Centre('#Label3');
        await Drag(title, [bx, by]);
        assert.equal(await Open(), true, `${pointer}: released elsewhere, the menu stays open`);
        assert.equal(await page.inputValue('#Edit2'), '0', `${pointer}: nothing ran`);
        await page.keyboard.press('Escape');
        assert.equal(await Open(), false);
    }
    // A plain click on the title and then on an item still chooses it once.
    await page.fill('#Edit2', '0');
    await page.click('#N1');
    await page.click('#N3');
    assert.equal(await page.inputValue('#Edit2'), '31200');
    assert.deepEqual(problems, []);
    await context.close();
});

test('the typical use by keys alone, the menu included, each vertex told', async () => {
    const { context, page, problems } = await site.Open({ locale: 'ru-RU' });
    const Keys = async (key, count) => {
        for (let i = 0; i < count; ++i)
            await page.keyboard.press(key);
    };
    // Focus starts in the perimeter box; the surface follows the area box.
    assert.equal(await Active(page), 'Edit1');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await Active(page), 'Image1');
    assert.equal(await page.getAttribute('#Image1', 'aria-valuetext'), '184,184');
    await Keys('Shift+ArrowLeft', 14);
    await Keys('ArrowLeft', 4);
    await Keys('Shift+ArrowDown', 11);
    await Keys('ArrowDown', 6);
    assert.equal(await page.getAttribute('#Image1', 'aria-valuetext'), '40,300');
    await page.keyboard.press('1');
    assert.equal(await Told(page), 'Вершина 1: 40,300');
    await Keys('Shift+ArrowRight', 26);
    await page.keyboard.press('2');
    assert.equal(await Told(page), 'Вершина 2: 300,300');
    await Keys('Shift+ArrowLeft', 13);
    await Keys('Shift+ArrowUp', 24);
    await page.keyboard.press('3');
    assert.equal(await Told(page), 'Вершина 3: 170,60');
    assert.deepEqual(await Vertices(page), kTypical);
    assert.equal(await page.getAttribute('#Image1Announcer', 'aria-live'), 'polite');
    // Arrows, Space and Enter are the surface's: the page did not scroll.
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
    // Back to the menu's title, a tab stop, and the three commands from the keys.
    await Keys('Shift+Tab', 3);
    assert.equal(await Active(page), 'N1');
    const Command = async (downs) => {
        await page.keyboard.press('Enter');
        await Keys('ArrowDown', downs);
        await page.keyboard.press('Enter');
    };
    await Command(0);
    await Command(2);
    await Command(1);
    assert.equal(await page.inputValue('#Edit1'), '805,893762558247');
    assert.equal(await page.inputValue('#Edit2'), '31200');
    assert.ok(!(await ReadSurface(page)).allWhite(), 'drawn');
    assert.deepEqual(problems, []);
    await context.close();
});

test('after a right press a tap sets vertex 3, and Enter then vertex 1', async () => {
    const { context, page } = await site.Open({ hasTouch: true });
    const [rx, ry] = await OnSurface(page, 300, 300);
    await page.mouse.click(rx, ry, { button: 'right' });
    assert.equal(await Told(page), 'Вершина 2: 300,300');
    await Tap(page, 170, 60);
    assert.equal(await Told(page), 'Вершина 3: 170,60');
    await page.focus('#Edit2');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    assert.equal(await Told(page), 'Вершина 1: 184,184');
    // The same vertex again is told again, as an addition of its own.
    await page.keyboard.press('1');
    assert.deepEqual((await Announcements(page)).slice(-2), ['Вершина 1: 184,184', 'Вершина 1: 184,184']);
    assert.deepEqual(await Vertices(page), [[184, 184], [300, 300], [170, 60]]);
    await context.close();
});

test('while the surface has focus, the pointer moves its cursor; a press moves no focus', async () => {
    const { context, page } = await site.Open();
    const [px, py] = await OnSurface(page, 60, 70);
    await page.mouse.move(px, py);
    assert.equal(await page.getAttribute('#Image1', 'aria-valuetext'), '184,184');
    await page.focus('#Edit2');
    await page.keyboard.press('Tab');
    await page.mouse.move(px + 1, py + 1);
    assert.equal(await page.getAttribute('#Image1', 'aria-valuetext'), '61,71');
    // A trackpad without a middle button: point, then press 3.
    await page.keyboard.press('3');
    assert.deepEqual((await Vertices(page))[2], [61, 71]);
    await page.focus('#Edit1');
    await page.mouse.click(px, py);
    assert.equal(await Active(page), 'Edit1');
    await context.close();
});

for (const ratio of [1, 2]) {
    test(`the cursor shows over the drawing only while the surface has focus, at ratio ${ratio}`, async () => {
        const { context, page } = await site.Open({ deviceScaleFactor: ratio });
        const blue = [0x1a, 0x73, 0xe8];
        let shown = await ScreenshotSurface(page);
        assert.ok(shown.allWhite(), 'no cursor before focus');
        await page.focus('#Edit2');
        await page.keyboard.press('Tab');
        shown = await ScreenshotSurface(page);
        for (const [x, y] of [[184, 184], [176, 184], [192, 184], [184, 176], [184, 192]])
            assert.deepEqual(shown.at(Math.floor((x + 0.5) * ratio), Math.floor((y + 0.5) * ratio)), blue, `cross-hair at ${x},${y}`);
        assert.ok(shown.isWhite(Math.floor(175.5 * ratio), Math.floor(184.5 * ratio)));
        assert.ok(shown.isWhite(Math.floor(186.5 * ratio), Math.floor(186.5 * ratio)));
        // The bitmap holds none of it.
        assert.ok((await ReadSurface(page)).allWhite());
        await page.keyboard.press('Tab');
        assert.notEqual(await Active(page), 'Image1');
        assert.ok((await ScreenshotSurface(page)).allWhite(), 'every pixel the drawing\'s again');
        if (process.env.TRIANGLE_SHOTS) {
            await page.focus('#Edit2');
            await page.keyboard.press('Tab');
            await page.screenshot({ path: `${process.env.TRIANGLE_SHOTS}/page-focused-${ratio}.png` });
        }
        await context.close();
    });
}

test('under forced colours, light and dark, the cursor, the outline and the labels stay on the screen', async () => {
    for (const colorScheme of ['light', 'dark']) {
        const { context, page } = await site.Open({ forcedColors: 'active', colorScheme, locale: 'ru-RU' });
        assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
        const highlight = await page.evaluate(() => {
            const probe = document.createElement('div');
            probe.style.color = 'Highlight';
            document.body.append(probe);
            const rgb = getComputedStyle(probe).color.match(/\d+/g).map(Number);
            probe.remove();
            return rgb.slice(0, 3);
        });
        // The triangle drawn, its labels with it, then the cursor at the start, 184,184.
        for (const [x, y, button] of [[40, 300, 'left'], [300, 300, 'right'], [170, 60, 'middle']]) {
            const box = await page.locator('#Image1').boundingBox();
            await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5, { button });
        }
        await page.click('#N1');
        await page.click('#N2');
        const before = await ScreenshotSurface(page);
        for (const x of [100, 170, 250])
            assert.equal(before.blackRunsInColumn(x, 290, 310).length, 1, `${colorScheme}: the outline at x ${x}`);
        // The label "40,300" beside its vertex: black strokes on the white of its box.
        let ink = 0;
        for (let y = 302; y < 314; ++y) {
            for (let x = 41; x < 82; ++x)
                ink += before.at(x, y).every((value) => value < 64);
        }
        assert.ok(ink >= 40, `${colorScheme}: ${ink} black pixels in the label "40,300"`);
        await page.focus('#Edit2');
        await page.keyboard.press('Tab');
        assert.equal(await Active(page), 'Image1');
        const focused = await ScreenshotSurface(page);
        let changed = 0;
        for (let y = 176; y <= 192; ++y) {
            for (let x = 176; x <= 192; ++x)
                changed += before.at(x, y).some((value, i) => value !== focused.at(x, y)[i]);
        }
        assert.ok(changed >= 30, `${colorScheme}: ${changed} pixels around 184,184 changed as the surface took focus`);
        // In Highlight at its centre, as near as the screenshot's colour conversion gives
        // it, and to the ends of its arms far from the white it is drawn on.
        assert.ok(focused.at(184, 184).every((value, i) => Math.abs(value - highlight[i]) <= 16),
            `${colorScheme}: the cross-hair's centre is ${focused.at(184, 184)}, not Highlight, ${highlight}`);
        const FarFromWhite = (rgb) => rgb.reduce((sum, value) => sum + 255 - value, 0) >= 300;
        for (const [x, y, dx, dy] of [[177, 184, 0, 1], [191, 184, 0, 1], [184, 177, 1, 0], [184, 191, 1, 0]]) {
            const across = [focused.at(x - dx, y - dy), focused.at(x, y), focused.at(x + dx, y + dy)];
            assert.ok(across.some(FarFromWhite), `${colorScheme}: across the cross-hair's arm at ${x},${y}: ${across.join(' ')}, all near the white`);
        }
        // Highlight stands apart from the white it is drawn on.
        assert.ok(highlight.reduce((sum, value) => sum + value, 0) < 3 * 255 - 120, `Highlight ${highlight} on white`);
        if (process.env.TRIANGLE_SHOTS)
            await page.screenshot({ path: `${process.env.TRIANGLE_SHOTS}/page-forced-colours-${colorScheme}.png` });
        await context.close();
    }
});

test('on a 360-pixel phone the whole form fits, scaled as one, taps and outline exact', async () => {
    const { context, page } = await site.Open({
        viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'ru-RU',
    });
    const fit = await page.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth,
        width: document.documentElement.clientWidth,
        form: document.getElementById('Form1').getBoundingClientRect().right,
        scale: document.querySelector('.client').getBoundingClientRect().width / 386,
    }));
    assert.ok(fit.scrollWidth <= fit.width, `no sideways scrolling: ${fit.scrollWidth} > ${fit.width}`);
    assert.ok(fit.form <= 360.5, `the form within the screen: ${fit.form}`);
    assert.ok(Math.abs(fit.scale - 360 / 386) < 1e-3, `scaled as one: ${fit.scale}`);
    for (const [x, y] of kTypical)
        await Tap(page, x, y);
    assert.deepEqual(await Vertices(page), kTypical);
    // The last surface pixel is still the surface's.
    await Tap(page, 368, 368);
    assert.deepEqual((await Vertices(page))[0], [368, 368]);
    await Tap(page, 300, 300);
    await Tap(page, 170, 60);
    await Tap(page, 40, 300);
    await TapMenu(page, 'N2');
    await TapMenu(page, 'N4');
    assert.equal(await page.inputValue('#Edit1'), '805,893762558247');
    // Aliased, 3 surface pixels across at 2 x 360/386 device pixels each: 5 or 6 of them.
    const ratio = 2 * fit.scale;
    const stored = await ReadSurface(page);
    assert.equal(stored.width, Math.ceil(369 * ratio));
    stored.ratio = ratio;
    const shown = await ScreenshotSurface(page);
    for (const [name, bitmap] of [['stored', stored], ['on the screen', shown]]) {
        bitmap.ratio = bitmap.width / 369;
        // The labels' opaque boxes begin inside a device pixel at this ratio: their
        // edges, like their text, may blend; so may the surface's own edge with the
        // form where the scaled surface begins inside a device pixel.
        const edges = [[0, 0, 369, 1], [0, 368, 369, 369], [0, 0, 1, 369], [368, 0, 369, 369]];
        assert.deepEqual(bitmap.greyPixels([[39, 299, 100, 318], [299, 299, 369, 318], [169, 59, 230, 78], ...edges]).slice(0, 5), [], `no grey ${name}`);
        for (const x of [100, 170, 250]) {
            const runs = bitmap.blackRunsInColumn(Math.floor((x + 0.5) * bitmap.ratio), Math.floor(290 * bitmap.ratio), Math.ceil(310 * bitmap.ratio));
            assert.equal(runs.length, 1, `one line ${name} at x ${x}`);
            assert.ok([5, 6].includes(runs[0]), `width ${runs[0]} ${name} at x ${x}`);
        }
    }
    if (process.env.TRIANGLE_SHOTS)
        await page.screenshot({ path: `${process.env.TRIANGLE_SHOTS}/page-phone.png` });
    await context.close();
});

test('on a phone the menu\'s targets are a finger\'s size, and the form stays where it was', async () => {
    const Layout = async (options) => {
        const { context, page } = await site.Open({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, ...options });
        const layout = await page.evaluate(async () => {
            const title = document.getElementById('N1').getBoundingClientRect();
            const x = title.left + title.width / 2;
            // How far down from its top a press still lands on the title.
            let reach = 0;
            while (document.elementFromPoint(x, title.top + reach + 0.5)?.id === 'N1')
                ++reach;
            return { reach, width: title.width, surface: document.getElementById('Image1').getBoundingClientRect().toJSON() };
        });
        await page.locator('#N1').dispatchEvent('pointerdown', { button: 0, isPrimary: true, pointerId: 1 });
        await page.locator('#N2').waitFor();
        layout.items = await page.evaluate(() => [...document.querySelectorAll('#N1Menu [role="menuitem"]')]
            .map((item) => item.getBoundingClientRect().toJSON()));
        await context.close();
        return layout;
    };
    const finger = await Layout({ isMobile: true, hasTouch: true });
    assert.ok(finger.reach >= 24, `the title reaches ${finger.reach} px down`);
    assert.ok(finger.width >= 24);
    for (const [i, item] of finger.items.entries()) {
        assert.ok(item.height >= 24 && item.width >= 24, `item ${i + 1} is ${item.width} x ${item.height}`);
        if (i > 0)
            assert.ok(item.top >= finger.items[i - 1].bottom - 0.01, 'items do not overlap');
    }
    // A mouse keeps the designed menu; the form is where it is with either.
    const mouse = await Layout({});
    assert.ok(mouse.reach < 24 && mouse.items[0].height < 24);
    assert.deepEqual(finger.surface, mouse.surface);
});
