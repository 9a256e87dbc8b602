// SPDX-License-Identifier: MIT
// The page built from a changed copy of the form's description, read from its DOM in
// Chromium: Label1 reads the new caption, and the instruction line stands 50 pixels
// from the client area's left edge.
//
// usage: node form_change.mjs WEB_DIR CAPTION
import assert from 'node:assert/strict';
import { LaunchChromium, ServeFolder } from './harness.mjs';

const [folder, caption] = process.argv.slice(2);
const server = await ServeFolder(folder);
const browser = await LaunchChromium();
try {
    const page = await (await browser.newContext()).newPage();
    await page.goto(server.url);
    assert.equal(await page.textContent('#Label1'), caption);
    const line = await page.locator('#Label3').boundingBox();
    const client = await page.locator('.client').boundingBox();
    assert.equal(line.x - client.x, 50);
} finally {
    await browser.close();
    await server.close();
}
