// SPDX-License-Identifier: MIT
// The page under a strict Content-Security-Policy: its markup holds no inline code or
// style of any kind, and in Chromium, with the policy sent as a header, the typical use
// and the area error's box come out right with not one violation, seen by a listener
// that is there before any script of the page's runs and by the reports the browser
// sends. Firefox and WebKitGTK run the same use under the header in their engine checks.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { Choose, PageFixture, PagePolicy, PressTriangle, SetTriangle, WaitFor, WatchPolicyViolations, WebFolder } from './harness.mjs';

const site = PageFixture();

test('the markup holds no inline script, handler, javascript: address or style', async () => {
    const html = await readFile(join(WebFolder(), 'index.html'), 'utf8');
    const scripts = [...html.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script>/g)];
    assert.ok(scripts.length > 0);
    for (const [element, attributes, body] of scripts) {
        assert.match(attributes, /\bsrc="[^"]+"/, element);
        assert.equal(body.trim(), '', element);
    }
    assert.deepEqual(html.match(/<[^>]*\son[a-z]+\s*=/gi), null, 'no on… attribute');
    assert.deepEqual(html.match(/javascript:/gi), null, 'no javascript: address');
    assert.deepEqual(html.match(/<[^>]*\sstyle\s*=/gi), null, 'no style attribute');
    assert.deepEqual(html.match(/<style\b/gi), null, 'no style element');
    assert.equal(await PagePolicy(), "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
        + "connect-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'");
});

test('Chromium: the typical use and the area error under the policy sent as a header, with no violation', async () => {
    const context = await site.browser.newContext({ viewport: { width: 500, height: 560 } });
    await WatchPolicyViolations(context);
    const page = await context.newPage();
    const response = await page.goto(site.server.url);
    assert.match(response.headers()['content-security-policy'], /^default-src 'none';.*frame-ancestors 'none'/);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 120000 });
    const reported = site.server.violations.length;
    await PressTriangle(page, [40, 300], [300, 300], [170, 60]);
    await Choose(page, 'Нарисовать');
    await Choose(page, 'Периметр');
    await Choose(page, 'Площадь');
    assert.deepEqual([await page.inputValue('#Edit1'), await page.inputValue('#Edit2')], ['805.893762558247', '31200']);
    await SetTriangle(page, 0, 0, 46340, 0, 65536, 1);
    await Choose(page, 'Площадь');
    await page.getByRole('alertdialog').waitFor();
    await page.getByRole('button', { name: 'OK' }).click();
    await page.getByRole('alertdialog').waitFor({ state: 'hidden' });
    assert.deepEqual(await page.evaluate(() => self.policyViolations), []);
    assert.deepEqual(site.server.violations, []);
    // The listener and the reports do see a violation: inline code of the test's own.
    await page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'self.inlineRan = true;';
        document.head.append(script);
    });
    await WaitFor('the inline script reported', async () => site.server.violations.length > reported);
    // Once for the header's policy and once for the markup's.
    assert.deepEqual(await page.evaluate(() => [self.inlineRan ?? false, self.policyViolations.map((v) => v.split(' ')[0])]), [false, ['script-src-elem', 'script-src-elem']]);
    await context.close();
});
