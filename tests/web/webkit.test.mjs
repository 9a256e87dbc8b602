// SPDX-License-Identifier: MIT
// The page in WebKitGTK (Safari's engine): Debian's WebKitWebDriver with its MiniBrowser
// on a private Xvfb, under ru_RU.UTF-8, built with localedef into a private folder so
// that no system locale is needed. Pointer input is real X input from xdotool: the
// driver's own actions report the right button's release as the left one. Then the
// same page under the bare C.UTF-8 locale, whose language list is ["C"], must start.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';
import { EngineChecks } from './engine_checks.mjs';
import { ServeFolder, WaitFor, WebFolder } from './harness.mjs';

const kMiniBrowser = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const kButtons = { left: 1, middle: 2, right: 3 };
const Run = promisify(execFile);

let server;
let scratch;
let display;
const processes = [];

function FreePort() {
    return new Promise((resolve) => {
        const probe = createServer().listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

async function StartXvfb() {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1024x768x24', '-nolisten', 'tcp', '-noreset'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    processes.push(xvfb);
    const number = await new Promise((resolve, reject) => {
        xvfb.stdio[3].once('data', (data) => resolve(String(data).trim()));
        xvfb.once('exit', () => reject(new Error('Xvfb did not start')));
    });
    return `:${number}`;
}

// A WebDriver session of MiniBrowser under the given locale: { Call(method, path, body), End() }.
async function StartSession(locale) {
    const port = await FreePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
        env: { ...process.env, DISPLAY: display, LOCPATH: join(scratch, 'locales'), LANG: locale, LC_ALL: locale, LANGUAGE: '' },
        stdio: 'ignore',
    });
    processes.push(driver);
    const base = `http://127.0.0.1:${port}`;
    const Request = async (method, path, body) => {
        const response = await fetch(`${base}${path}`, { method, body: body === undefined ? undefined : JSON.stringify(body) });
        const { value } = await response.json();
        if (!response.ok)
            throw new Error(`WebDriver ${method} ${path}: ${value?.message ?? response.status}`);
        return value;
    };
    await WaitFor('WebKitWebDriver', async () => (await Request('GET', '/status')).ready);
    const { sessionId } = await Request('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] } } },
    });
    return {
        Call: (method, path, body) => Request(method, `/session/${sessionId}${path}`, body),
        End: async () => {
            await Request('DELETE', `/session/${sessionId}`).catch(() => {});
            driver.kill();
        },
    };
}

function Evaluate(session, fn, arg) {
    const script = `const done = arguments[arguments.length - 1];
        Promise.resolve().then(() => (${fn})(arguments[0]))
            .then((value) => done({ value }), (error) => done({ error: String(error) }));`;
    return session.Call('POST', '/execute/async', { script, args: [arg ?? null] }).then((result) => {
        if (result.error)
            throw new Error(result.error);
        return result.value;
    });
}

const Xdotool = (...args) => Run('xdotool', args, { env: { ...process.env, DISPLAY: display } });

// A driver on the page freshly loaded in session; where the page lies on the screen is
// measured by moving the real pointer over it.
async function OpenIn(session) {
    await session.Call('POST', '/url', { url: server.url });
    const evaluate = (fn, arg) => Evaluate(session, fn, arg);
    await evaluate(() => {
        self.seen = { clicks: 0, ups: 0, at: null };
        addEventListener('pointermove', (event) => { self.seen.at = [event.clientX, event.clientY]; }, true);
        addEventListener('pointerup', () => ++self.seen.ups, true);
        addEventListener('click', () => ++self.seen.clicks, true);
    });
    const probe = [300, 400];
    await Xdotool('mousemove', '10', '10');
    await Xdotool('mousemove', String(probe[0]), String(probe[1]));
    const at = await WaitFor('the pointer over the page', () => evaluate(() => self.seen.at));
    const offset = [probe[0] - at[0], probe[1] - at[1]];
    const Box = (selector) => evaluate((which) => {
        const box = document.querySelector(which).getBoundingClientRect();
        return [box.left, box.top, box.width, box.height];
    }, selector);
    // Presses and clicks at client position x, y; waits until the page has had the release.
    const Press = async (button, x, y, counter) => {
        const before = await evaluate((which) => self.seen[which], counter);
        await Xdotool('mousemove', String(Math.floor(offset[0] + x)), String(Math.floor(offset[1] + y)), 'click', String(kButtons[button]));
        await WaitFor(`the ${button} press handled`, () => evaluate(([which, count]) => self.seen[which] > count, [counter, before]));
    };
    return {
        evaluate,
        press: async (button, x, y) => {
            const [left, top] = await Box('#Image1');
            await Press(button, left + x, top + y, 'ups');
        },
        click: async (selector) => {
            const [left, top, width, height] = await Box(selector);
            await Press('left', left + width / 2, top + height / 2, 'clicks');
        },
        screenshot: async () => Buffer.from(await session.Call('GET', '/screenshot'), 'base64'),
        close: async () => {},
    };
}

let russian;

before(async () => {
    scratch = await mkdtemp(join(tmpdir(), 'webkit-test-'));
    await mkdir(join(scratch, 'locales'));
    await Run('localedef', ['-i', 'ru_RU', '-f', 'UTF-8', join(scratch, 'locales', 'ru_RU.UTF-8')]).catch((error) => {
        // localedef warns with status 1 and still writes the locale.
        if (error.code !== 1)
            throw error;
    });
    await readFile(join(scratch, 'locales', 'ru_RU.UTF-8', 'LC_NUMERIC'));
    server = await ServeFolder(WebFolder());
    display = await StartXvfb();
    russian = await StartSession('ru_RU.UTF-8');
});

after(async () => {
    await russian?.End();
    for (const child of processes)
        child.kill();
    await server?.close();
    if (scratch)
        await rm(scratch, { recursive: true, force: true });
});

EngineChecks('WebKitGTK', () => OpenIn(russian), () => server);

test('WebKitGTK: under the bare C.UTF-8 locale the page starts, with the point', async () => {
    const session = await StartSession('C.UTF-8');
    try {
        const driver = await OpenIn(session);
        assert.deepEqual(await driver.evaluate(() => navigator.languages), ['C']);
        await WaitFor('the page wired', () => driver.evaluate(() => performance.getEntriesByName('triangle-ready').length > 0));
        await driver.press('left', 0, 0);
        await driver.press('right', 3, 0);
        await driver.press('middle', 0, 4);
        await driver.click('#N1');
        await driver.click('#N4');
        assert.equal(await driver.evaluate(() => document.getElementById('Edit1').value), '12');
        await driver.evaluate(async () => (await import('./model.js')).LoadModel().then((model) => model.SetVertex(0, 0, 1)));
        await driver.click('#N1');
        await driver.click('#N4');
        assert.equal(await driver.evaluate(() => document.getElementById('Edit1').value), '11.1622776601684');
    } finally {
        await session.End();
    }
});
