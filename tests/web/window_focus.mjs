// SPDX-License-Identifier: MIT
// Focus that survives leaving the page's window and coming back, in a headful Chromium
// and a headful Firefox ESR on the X server of DISPLAY, under a real window manager,
// with OTHER_WINDOW another program's window: from Edit2 the menu is opened by the
// keys (Shift+Tab, Shift+Tab, Down) or by the mouse, the other window is activated and
// then the browser's again. The menu must then be closed and focus back where it was
// before it opened, with the keys working at once: on the title, where Down opens the
// menu again; in Edit2, where a 7 typed by xdotool lands. So too after a second tab
// opened and closed by the keys (Ctrl+T, Ctrl+W) from Edit1, with the menu closed and
// with it open: focus is back in Edit1, the menu closed. Neither browser may
// emulate focus: Chromium is the one tests/e2e/page_focus.sh started, reached over its
// protocol at CHROMIUM_CDP; Firefox runs with its focus test mode off.
//
// usage: OTHER_WINDOW=ID CHROMIUM_CDP=URL PAGE_URL=URL node window_focus.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { WaitFor } from './harness.mjs';

const other = process.env.OTHER_WINDOW;
const url = process.env.PAGE_URL;
assert.ok(process.env.DISPLAY && other && url && process.env.CHROMIUM_CDP, 'DISPLAY, OTHER_WINDOW, PAGE_URL and CHROMIUM_CDP');

const Xdotool = (...words) => execFileSync('xdotool', words, { encoding: 'utf8' }).trim();
// The browser's window: the one titled by the page, of the given class.
async function BrowserWindow(windowClass) {
    let found = '';
    await WaitFor(`the window of ${windowClass}`, async () => {
        try {
            found = Xdotool('search', '--onlyvisible', '--name', '^Треугольник').split('\n')
                .find((id) => execFileSync('xprop', ['-id', id, 'WM_CLASS'], { encoding: 'utf8' }).toLowerCase().includes(windowClass)) ?? '';
        } catch {
            found = '';
        }
        return found !== '';
    });
    return found;
}
const Activate = (window) => Xdotool('windowactivate', '--sync', window);

// Each browser as the test reads its page: evaluate(fn, ...args) and a click by the driver.
const kBrowsers = {
    Chromium: async () => {
        // Puppeteer over the protocol, which emulates no focus (Playwright's would).
        const browser = await puppeteer.connect({ browserURL: process.env.CHROMIUM_CDP, defaultViewport: null });
        const page = (await browser.pages()).find((candidate) => candidate.url() === url);
        assert.ok(page, `no page at ${url}`);
        return { windowClass: 'chromium', evaluate: (fn, ...args) => page.evaluate(fn, ...args), click: (s) => page.click(s), close: () => browser.disconnect() };
    },
    'Firefox ESR': async () => {
        const browser = await puppeteer.launch({
            browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr', headless: false,
            args: ['--width=600', '--height=700'],
            // Puppeteer's default keeps every window focused, whatever the user does.
            extraPrefsFirefox: { 'focusmanager.testmode': false },
        });
        const page = await browser.newPage();
        await page.goto(url);
        return { windowClass: 'firefox', evaluate: (fn, ...args) => page.evaluate(fn, ...args), click: (s) => page.click(s), close: () => browser.close() };
    },
};

const State = (browser) => browser.evaluate(() => ({
    active: document.activeElement?.id || document.activeElement?.tagName,
    menuOpen: !document.getElementById('N1Menu').hidden,
    focused: document.hasFocus(),
    edit1: document.getElementById('Edit1').value,
    edit2: document.getElementById('Edit2').value,
    hidden: document.visibilityState === 'hidden',
}));

for (const [name, Launch] of Object.entries(kBrowsers)) {
    test(`${name}: focus comes back where it was after another window, the keys working at once`, async () => {
        const browser = await Launch();
        try {
            await WaitFor('the page started', () => browser.evaluate(() => performance.getEntriesByName('triangle-ready').length > 0));
            const window = await BrowserWindow(browser.windowClass);
            // The browser's window active, and the box holding "0" with focus and the
            // caret after it.
            const FocusBox = async (id) => {
                Activate(window);
                await WaitFor(`${name}'s page focused`, async () => (await State(browser)).focused);
                await browser.evaluate((boxId) => {
                    const box = document.getElementById(boxId);
                    box.value = '0';
                    box.focus();
                    box.setSelectionRange(1, 1);
                }, id);
            };
            for (const opening of ['keys', 'mouse']) {
                await FocusBox('Edit2');
                if (opening === 'keys')
                    Xdotool('key', '--delay', '80', 'shift+Tab', 'shift+Tab', 'Down');
                else
                    await browser.click('#N1');
                await WaitFor(`the menu opened by the ${opening}`, async () => (await State(browser)).menuOpen);
                Activate(other);
                await WaitFor(`${name} left for the other window`, async () => !(await State(browser)).focused);
                Activate(window);
                await WaitFor(`${name} back`, async () => (await State(browser)).focused);
                // Where focus was before the menu opened: the title that Down opened it
                // from, or the box that the mouse left it in.
                const back = await State(browser);
                const before = opening === 'keys' ? 'N1' : 'Edit2';
                assert.equal(back.active, before, `${opening}: focus came back to ${back.active}, the menu ${back.menuOpen ? 'open' : 'closed'}`);
                assert.equal(back.menuOpen, false, `${opening}: the menu is still open`);
                if (opening === 'keys') {
                    Xdotool('key', 'Down');
                    await WaitFor('the menu opened again by Down, on its first item', async () => {
                        const now = await State(browser);
                        return now.menuOpen && now.active === 'N2';
                    });
                    Xdotool('key', 'Escape');
                } else {
                    Xdotool('type', '--delay', '80', '7');
                    await WaitFor('the 7 in Edit2', async () => {
                        const now = await State(browser);
                        if (now.edit2 !== '07')
                            throw new Error(`Edit2 holds '${now.edit2}', focus on ${now.active}`);
                        return true;
                    });
                }
            }
            // A second tab opened and closed by the keys, from Edit1, with the menu
            // closed and with it opened by the mouse: focus comes back to Edit1.
            for (const menu of ['closed', 'open']) {
                await FocusBox('Edit1');
                if (menu === 'open') {
                    await browser.click('#N1');
                    await WaitFor('the menu opened by the mouse', async () => (await State(browser)).menuOpen);
                }
                Xdotool('key', 'ctrl+t');
                await WaitFor(`${name}'s second tab in front`, async () => (await State(browser)).hidden);
                Xdotool('key', 'ctrl+w');
                await WaitFor(`${name}'s page in front and focused again`, async () => {
                    const now = await State(browser);
                    return !now.hidden && now.focused;
                });
                const back = await State(browser);
                assert.equal(back.active, 'Edit1', `menu ${menu}: after the second tab, focus came back to ${back.active}`);
                assert.equal(back.menuOpen, false, `menu ${menu}: the menu is still open after the second tab`);
                Xdotool('type', '--delay', '80', '7');
                await WaitFor('the 7 in Edit1', async () => {
                    const now = await State(browser);
                    if (now.edit1 !== '07')
                        throw new Error(`Edit1 holds '${now.edit1}', focus on ${now.active}`);
                    return true;
                });
            }
        } finally {
            await browser.close();
        }
    });
}
