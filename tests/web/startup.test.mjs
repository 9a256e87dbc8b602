// SPDX-License-Identifier: MIT
// The page's start: it never dies in silence (opened as a file, without JavaScript, with
// its model or a module missing or broken, under a language list that holds no language
// tag), and nothing the user does while it starts is lost.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { FetchesOfTheModel } from './engine_checks.mjs';
import { ModelState, PageFixture, PressTriangle, ScreenshotSurface, WebFolder } from './harness.mjs';

// What a test wants the server to answer in place of a file, by path; a held answer
// waits until the test releases it.
const answers = new Map();
const site = PageFixture(async (path) => answers.get(path)?.());

const kSeparatorFor = (languages) => `
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => ${JSON.stringify(languages)} });
    Object.defineProperty(Navigator.prototype, 'language', { get: () => ${JSON.stringify(languages[0] ?? '')} });`;

// The page at first paint, before it is wired.
async function Visit(options = {}, url = site.server.url) {
    const context = await site.browser.newContext({ viewport: { width: 500, height: 560 }, ...options });
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'commit' });
    await page.waitForSelector('#Image1');
    return { context, page };
}

// The start-up problem the page shows, once it shows one.
async function ShownProblem(page) {
    const box = page.locator('#StartupProblem');
    await box.waitFor({ state: 'visible', timeout: 120000 });
    return {
        text: (await box.locator('p:not([hidden])').innerText()).replace(/\s+/g, ' '),
        role: await box.getAttribute('role'),
        menuInert: await page.evaluate(() => document.querySelector('.menu-area').inert),
        errorBox: await page.evaluate(() => document.getElementById('ErrorBox').open),
        ready: await page.evaluate(() => performance.getEntriesByName('triangle-ready').length > 0),
    };
}

const kBrokenModel = [
    ['the model missing', () => ({ status: 404, type: 'text/plain', body: 'Not found' })],
    ['the model served as an HTML page', () => ({ status: 200, type: 'text/html', body: '<!DOCTYPE html><p>Not found</p>' })],
    ['the model truncated', async () => ({ status: 200, type: 'application/wasm', body: (await readFile(join(WebFolder(), 'triangle_model.wasm'))).subarray(0, 20000) })],
];

for (const [name, answer] of kBrokenModel) {
    test(`${name}: a message the user understands, and no form that looks ready`, async () => {
        answers.set('/triangle_model.wasm', answer);
        try {
            const { context, page } = await Visit();
            const problem = await ShownProblem(page);
            assert.match(problem.text, /^Страница не загрузилась: её вычислительный модуль недоступен или повреждён\./);
            assert.equal(problem.role, 'alert');
            assert.ok(problem.menuInert);
            assert.ok(!problem.errorBox, 'no developer text in the error box');
            assert.ok(!problem.ready);
            assert.doesNotMatch(await page.locator('body').innerText(), /Aborted|ASSERTIONS/);
            await context.close();
        } finally {
            answers.clear();
        }
    });
}

for (const file of ['canvas.js', 'main.js', 'startup.js']) {
    test(`${file} missing: the page says its files are not there`, async () => {
        answers.set(`/${file}`, () => ({ status: 404, type: 'text/plain', body: 'Not found' }));
        try {
            const { context, page } = await Visit();
            const problem = await ShownProblem(page);
            assert.match(problem.text, /^Страница не загрузилась: часть её файлов недоступна\./);
            assert.ok(problem.menuInert && !problem.ready);
            await context.close();
        } finally {
            answers.clear();
        }
    });
}

test('opened as a file, where the browser blocks its modules: the page says how to open it', async () => {
    const { context, page } = await Visit({}, `file://${join(WebFolder(), 'index.html')}`);
    const problem = await ShownProblem(page);
    assert.match(problem.text, /^Открытая как файл, эта страница в вашем браузере не работает\. Откройте её через веб-сервер/);
    assert.match(problem.text, /python3 -m http\.server/);
    await context.close();
});

test('without JavaScript the page says it needs it', async () => {
    const { context, page } = await Visit({ javaScriptEnabled: false });
    const note = page.locator('noscript .startup-problem');
    assert.ok(await note.isVisible());
    assert.match(await note.innerText(), /^Для работы этой страницы нужен JavaScript\./);
    await context.close();
});

test('the decimal separator from any language list, tags that are none skipped', async () => {
    const { context, page } = await site.Open();
    const rows = [
        [['ru-RU'], ','],
        [['C'], '.'],
        [['C', 'de-DE'], ','],
        [['', 'x', 'en_US'], '.'],
        [['POSIX', 'fr-FR'], ','],
        [[], '.'],
    ];
    for (const [languages, separator] of rows) {
        const got = await page.evaluate(async (list) => (await import('./user_locale.js')).UserDecimalSeparator(list), languages);
        assert.equal(got, separator, JSON.stringify(languages));
    }
    await context.close();
});

test('the model is fetched once, as soon as the page is parsed', async () => {
    const { context, page } = await site.Open();
    assert.equal(await page.evaluate(FetchesOfTheModel), 1);
    await context.close();
});

test('a browser that reports the bare "C" language starts, with the point', async () => {
    const context = await site.browser.newContext({ viewport: { width: 500, height: 560 } });
    await context.addInitScript(kSeparatorFor(['C']));
    const page = await context.newPage();
    await page.goto(site.server.url);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 120000 });
    await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
    await page.click('#N1');
    await page.getByRole('menuitem', { name: 'Периметр', exact: true }).click();
    assert.equal(await page.inputValue('#Edit1'), '805.893762558247');
    await context.close();
});

// The model held back until the test releases it: the page painted, but not wired.
function HoldModel() {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    answers.set('/triangle_model.wasm', async () => {
        await held;
        return undefined;
    });
    return () => {
        answers.clear();
        release();
    };
}

const Ready = (page) => page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 120000 });

test('presses and menu keys while the page starts are handled once it has, in order', async () => {
    const Release = HoldModel();
    try {
        const { context, page } = await Visit({ locale: 'ru-RU' });
        await page.evaluate(() => {
            self.contextMenus = 0;
            addEventListener('contextmenu', (event) => { self.contextMenus += !event.defaultPrevented; });
        });
        assert.ok((await ScreenshotSurface(page)).allWhite(), "the surface shows white");
        assert.equal(await page.evaluate(() => performance.getEntriesByName('triangle-ready').length), 0);
        await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
        // From the perimeter box back to the menu's title, open it, down to "Периметр",
        // choose it: each key where the keys before it have moved focus.
        for (const key of ['Shift+Tab', 'Enter', 'ArrowDown', 'ArrowDown', 'Enter'])
            await page.keyboard.press(key);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1', 'no key acts before the form is wired');
        assert.equal(await page.evaluate(() => self.contextMenus), 0, 'the right press opened no context menu');
        Release();
        await Ready(page);
        const state = await ModelState(page);
        assert.deepEqual([state.X1, state.Y1, state.X2, state.Y2, state.X3, state.Y3], [40, 300, 300, 300, 170, 60]);
        assert.equal(await page.inputValue('#Edit1'), '805,893762558247');
        assert.equal(await page.getAttribute('#N1', 'aria-expanded'), 'false');
        // Every vertex set is told, in order.
        assert.deepEqual(await page.evaluate(() => [...document.getElementById('Image1Announcer').children].map((line) => line.textContent)),
            ['Вершина 1: 40,300', 'Вершина 2: 300,300', 'Вершина 3: 170,60']);
        await context.close();
    } finally {
        Release();
    }
});

test('a model that stalls: the page says it is loading, keeps input, and in the end that it failed', async () => {
    const Release = HoldModel();
    try {
        const context = await site.browser.newContext({ viewport: { width: 500, height: 560 } });
        const page = await context.newPage();
        await page.clock.install();
        await page.goto(site.server.url, { waitUntil: 'commit' });
        await page.waitForSelector('#Image1');
        const progress = page.locator('#StartupProgress');
        await page.clock.runFor(1500);
        await progress.waitFor({ state: 'visible' });
        assert.equal(await progress.getAttribute('role'), 'status');
        assert.equal(await progress.innerText(), 'Страница загружается…');
        // Input meanwhile is kept, as during any start.
        await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
        await page.clock.runFor(60000);
        const problem = await ShownProblem(page);
        assert.match(problem.text, /^Страница не загрузилась: её вычислительный модуль недоступен или повреждён\./);
        assert.ok(await progress.isHidden());
        // The model that comes after all wires nothing.
        Release();
        await page.clock.runFor(1000);
        await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
        assert.ok(!problem.ready && await page.evaluate(() => performance.getEntriesByName('triangle-ready').length === 0));
        await context.close();
    } finally {
        Release();
    }
});

test('a quick start shows no loading note at any moment of it', async () => {
    // Watched from before the page's first script: Stop() hides the note in the end
    // anyway, so only what happened on the way tells.
    const context = await site.browser.newContext();
    await context.addInitScript(() => {
        self.noteShown = false;
        new MutationObserver(() => {
            const note = document.getElementById('StartupProgress');
            if (note && (!note.hidden || note.textContent !== ''))
                self.noteShown = true;
        }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    });
    const page = await context.newPage();
    await page.goto(site.server.url);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0);
    assert.equal(await page.evaluate(() => self.noteShown), false);
    await context.close();
});
