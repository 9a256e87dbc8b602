// SPDX-License-Identifier: MIT
// The page in Debian's Firefox ESR, headless, driven over WebDriver BiDi by
// puppeteer-core, under ru-RU, with auto-scroll and middle-button paste on as a user may
// have them: the checks every engine must pass.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { EngineChecks, Ready } from './engine_checks.mjs';
import { ServeFolder, WebFolder } from './harness.mjs';

let server;
let browser;

before(async () => {
    server = await ServeFolder(WebFolder());
    browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
        headless: true,
        extraPrefsFirefox: {
            'intl.accept_languages': 'ru-RU',
            'general.autoScroll': true,
            'middlemouse.paste': true,
        },
    });
});

after(async () => {
    await browser?.close();
    await server?.close();
});

async function Open(url = server.url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 500, height: 560 });
    await page.goto(url);
    const Surface = () => page.$eval('#Image1', (element) => {
        const box = element.getBoundingClientRect();
        return [box.left, box.top];
    });
    return {
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        // BiDi rounds positions to whole CSS pixels: aim just inside the pixel, which
        // rounds to its top-left corner.
        press: async (button, x, y) => {
            const [left, top] = await Surface();
            await page.mouse.click(left + x + 0.25, top + y + 0.25, { button });
        },
        click: (selector) => page.click(selector),
        screenshot: () => page.screenshot(),
        close: () => page.close(),
    };
}

EngineChecks('Firefox', () => Open(), () => server);

test('Firefox: opened as a file, the page works', async () => {
    const driver = await Open(`file://${join(WebFolder(), 'index.html')}`);
    try {
        await Ready(driver);
        await driver.press('left', 40, 300);
        await driver.press('right', 300, 300);
        await driver.press('middle', 170, 60);
        await driver.click('#N1');
        await driver.click('#N4');
        assert.equal(await driver.evaluate(() => document.getElementById('Edit1').value), '805,893762558247');
    } finally {
        await driver.close();
    }
});
