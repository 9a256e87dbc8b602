// SPDX-License-Identifier: MIT
// What the page's tests and benchmarks share: a static server for the built page on
// 127.0.0.1, which sends the page's policy as a header, and Debian's Chromium,
// headless, driven through playwright-core.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import pngjs from 'pngjs';

const { PNG } = pngjs;

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// The type a file is served as.
export function ContentType(file) {
    return kTypes[extname(file)] ?? 'application/octet-stream';
}

// Polls Probe() until it resolves to something true, which it returns, for up to two
// minutes of the clock, however long each try takes; a Probe that throws counts as
// false. A timeout says what the last try saw.
export async function WaitFor(what, Probe) {
    let seen;
    for (const deadline = Date.now() + 120000; Date.now() < deadline;) {
        const value = await Probe().then((result) => {
            seen = String(result);
            return result;
        }, (error) => {
            seen = error.message;
            return false;
        });
        if (value)
            return value;
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error(`timed out after 2 minutes waiting for ${what}; the last try saw: ${seen}`);
}

// Collects in self.policyViolations, on every page of the context, each policy
// violation as "directive blocked-URI", from before any script of the page's runs.
export function WatchPolicyViolations(context) {
    return context.addInitScript(() => {
        self.policyViolations = [];
        addEventListener('securitypolicyviolation', (event) => self.policyViolations.push(`${event.effectiveDirective} ${event.blockedURI}`), true);
    });
}

// The page's own Content-Security-Policy, as its markup carries it.
export async function PagePolicy(folder = WebFolder()) {
    const html = await readFile(join(folder, 'index.html'), 'utf8');
    return /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(html)[1];
}

// The headers of a served file: HTML pages get the page's policy as a header, as a
// careful host sends it, with what only a header can say, and with reports of every
// violation sent back to this server.
function ResponseHeaders(type, policy) {
    const headers = { 'Content-Type': type, 'Cache-Control': 'no-store' };
    if (type.startsWith('text/html'))
        headers['Content-Security-Policy'] = `${policy}; frame-ancestors 'none'; report-uri /policy-violation`;
    return headers;
}

// Serves folder on an ephemeral port; resolves to { url, violations, close }, where
// violations lists the reports of the policy's violations. Files are read once, so that
// the server's disk reads are no part of what a load measures. Override(path), where
// given, may answer a request itself: it resolves to { status, type, body }, or to
// nothing for the file as it is.
export async function ServeFolder(folder, Override = async () => undefined) {
    const root = normalize(folder);
    const policy = await PagePolicy(folder);
    const violations = [];
    const files = new Map();
    const Read = async (file) => {
        if (!files.has(file))
            files.set(file, await readFile(file));
        return files.get(file);
    };
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        if (request.method === 'POST' && path === '/policy-violation') {
            let body = '';
            request.on('data', (data) => { body += data; });
            request.on('end', () => {
                violations.push(body);
                response.writeHead(204).end();
            });
            return;
        }
        const answer = await Override(path);
        if (answer) {
            response.writeHead(answer.status, ResponseHeaders(answer.type, policy)).end(answer.body);
            return;
        }
        const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
        if (!file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await Read(file);
            response.writeHead(200, ResponseHeaders(ContentType(file), policy));
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        violations,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

// Chromium's sandbox cannot start as root, the only case it is turned off.
const ChromiumOptions = () => ({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
});

export function LaunchChromium() {
    return chromium.launch(ChromiumOptions());
}

// Chromium on a profile of its own in folder, as a user's browser is (not incognito);
// options go to the context.
export function LaunchChromiumProfile(folder, options = {}) {
    return chromium.launchPersistentContext(folder, { ...ChromiumOptions(), ...options });
}

// A page of the built edition, loaded and started: the model wired and the surface
// cleared. options go to the browser context (deviceScaleFactor, locale).
export async function OpenPage(browser, url, options = {}) {
    const context = await browser.newContext({ viewport: { width: 500, height: 560 }, ...options });
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning')
            problems.push(message.text());
    });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('triangle-ready').length > 0, null, { timeout: 120000 });
    return { context, page, problems };
}

// The surface's backing store as the page holds it: { width, height, ratio, at(x, y) }
// with at() giving [r, g, b] of a device pixel.
export async function ReadSurface(page) {
    const { width, height, ratio, base64 } = await page.evaluate(() => {
        const canvas = document.getElementById('Image1');
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let text = '';
        for (let i = 0; i < data.length; i += 0x8000)
            text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
        return { width: canvas.width, height: canvas.height, ratio: devicePixelRatio, base64: btoa(text) };
    });
    return new Bitmap(width, height, ratio, Buffer.from(base64, 'base64'));
}

// The page as shown, decoded, with the device pixel ratio it was taken at.
async function Screenshot(page) {
    const ratio = await page.evaluate(() => devicePixelRatio);
    return { ratio, png: DecodePng(await page.screenshot()) };
}

// What is on the screen over the surface, in device pixels, from a screenshot.
export async function ScreenshotSurface(page) {
    const box = await page.locator('#Image1').boundingBox();
    const { ratio, png } = await Screenshot(page);
    return CropScreenshot(png, box, ratio);
}

// The part of a decoded screenshot under box (CSS pixels: x, y, width, height).
export function CropScreenshot(png, box, ratio) {
    const left = Math.round(box.x * ratio);
    const top = Math.round(box.y * ratio);
    const width = Math.round(box.width * ratio);
    const height = Math.round(box.height * ratio);
    const data = Buffer.alloc(width * height * 4);
    for (let row = 0; row < height; ++row)
        png.data.copy(data, row * width * 4, ((top + row) * png.width + left) * 4, ((top + row) * png.width + left + width) * 4);
    return new Bitmap(width, height, ratio, data);
}

export function DecodePng(buffer) {
    return PNG.sync.read(buffer);
}

function BlackRuns(from, to, isBlack) {
    const runs = [];
    let run = 0;
    for (let i = from; i < to; ++i) {
        if (isBlack(i)) {
            ++run;
        } else if (run > 0) {
            runs.push(run);
            run = 0;
        }
    }
    if (run > 0)
        runs.push(run);
    return runs;
}

export class Bitmap {
    constructor(width, height, ratio, data) {
        Object.assign(this, { width, height, ratio, data });
    }

    at(x, y) {
        const i = (y * this.width + x) * 4;
        return [this.data[i], this.data[i + 1], this.data[i + 2]];
    }

    isBlack(x, y) {
        return this.at(x, y).every((v) => v === 0);
    }

    isWhite(x, y) {
        return this.at(x, y).every((v) => v === 255);
    }

    // Device pixels that are neither black nor white, outside the given logical boxes
    // ([left, top, right, bottom]).
    greyPixels(exceptLogical = []) {
        const r = this.ratio;
        const grey = [];
        for (let y = 0; y < this.height; ++y) {
            for (let x = 0; x < this.width; ++x) {
                if (this.isBlack(x, y) || this.isWhite(x, y))
                    continue;
                if (exceptLogical.some(([l, t, rt, b]) => x >= l * r && x < rt * r && y >= t * r && y < b * r))
                    continue;
                grey.push([x, y, this.at(x, y)]);
            }
        }
        return grey;
    }

    // The lengths of the black runs in one device-pixel column, between two rows.
    blackRunsInColumn(x, fromY = 0, toY = this.height) {
        return BlackRuns(fromY, toY, (y) => this.isBlack(x, y));
    }

    // The lengths of the black runs in one device-pixel row.
    blackRunsInRow(y, fromX = 0, toX = this.width) {
        return BlackRuns(fromX, toX, (x) => this.isBlack(x, y));
    }

    // Whether every pixel of the logical box [left, top, right, bottom) is white.
    allWhite(box = [0, 0, this.width / this.ratio, this.height / this.ratio]) {
        const [l, t, rt, b] = box.map((v) => Math.round(v * this.ratio));
        for (let y = t; y < Math.min(b, this.height); ++y) {
            for (let x = l; x < Math.min(rt, this.width); ++x) {
                if (!this.isWhite(x, y))
                    return false;
            }
        }
        return true;
    }
}

// The model instance the page runs on; the same one the form calls.
export function ModelState(page) {
    return page.evaluate(async () => (await (await import('./model.js')).LoadModel()).TriangleState());
}

// Sets the three vertices on the model directly, as a test fixture.
export function SetTriangle(page, ...coordinates) {
    return page.evaluate(async ([x1, y1, x2, y2, x3, y3]) => {
        const model = await (await import('./model.js')).LoadModel();
        model.SetVertex(0, x1, y1);
        model.SetVertex(1, x2, y2);
        model.SetVertex(2, x3, y3);
    }, coordinates);
}

// Presses a mouse button at a surface position given in CSS pixels.
export async function PressOnSurface(page, button, x, y) {
    const box = await page.locator('#Image1').boundingBox();
    await page.mouse.click(box.x + x, box.y + y, { button });
}

// Sets the three vertices with the left, right and middle buttons.
export async function PressTriangle(page, [x1, y1], [x2, y2], [x3, y3]) {
    await PressOnSurface(page, 'left', x1, y1);
    await PressOnSurface(page, 'right', x2, y2);
    await PressOnSurface(page, 'middle', x3, y3);
}

// Chooses a menu command the way a user does: opens "Треугольник", clicks the item.
export async function Choose(page, caption) {
    await page.click('#N1');
    await page.getByRole('menuitem', { name: caption, exact: true }).click();
}

export function WebFolder() {
    return process.env.TRIANGLE_WEB_DIR ?? new URL('../../build-web/web', import.meta.url).pathname;
}

// For a file of tests: the server and the browser, started before its tests and stopped
// after them. Open(options) gives a fresh started page, as OpenPage does.
// Override is as for ServeFolder.
export function PageFixture(Override = undefined) {
    const fixture = {
        Open: (options) => OpenPage(fixture.browser, fixture.server.url, options),
    };
    before(async () => {
        fixture.server = await ServeFolder(WebFolder(), Override);
        fixture.browser = await LaunchChromium();
    });
    after(async () => {
        await fixture.browser?.close();
        await fixture.server?.close();
    });
    return fixture;
}

// The colour on the screen at a page position in CSS pixels, as "rgb(r, g, b)".
export async function ScreenPixel(page, x, y) {
    const { ratio, png } = await Screenshot(page);
    const i = (Math.floor(y * ratio) * png.width + Math.floor(x * ratio)) * 4;
    return `rgb(${png.data[i]}, ${png.data[i + 1]}, ${png.data[i + 2]})`;
}
