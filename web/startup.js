// SPDX-License-Identifier: MIT
// Start-up before the modules arrive, run from the page's head right after its style
// sheet: the model's download and compilation begin at once, and the browser's number
// formats are started on another thread; what the user does on the form until it is
// wired is kept and then handled in order, with the surface's browser reactions kept
// off meanwhile; a start that takes long says so, and one that fails says why, in place
// of a form that looks ready. A classic script, so that it runs before any module and
// needs no inline code; the form's elements are not parsed yet, so it finds them as
// events come.
'use strict';

self.startup = (() => {
    // The model, fetched once and compiled while it streams in; where the server sends
    // it under another type, which streaming refuses, compiled from the same bytes.
    // A failure is the loader's to report.
    const model = fetch('triangle_model.wasm', { credentials: 'same-origin' }).then((response) => {
        if (!response.ok)
            throw new Error(`HTTP ${response.status}`);
        const copy = response.clone();
        return WebAssembly.compileStreaming(response).catch(async (error) => {
            if (!(error instanceof TypeError))
                throw error;
            return WebAssembly.compile(await copy.arrayBuffer());
        });
    });
    model.catch(() => {});

    // The browser's number formats, started on another thread meanwhile; resolves once
    // a number can be formatted here at little cost, or where no worker runs, at once.
    const numberFormats = new Promise((resolve) => {
        try {
            const worker = new Worker('number_format_warmup.js');
            worker.onmessage = () => {
                resolve();
                worker.terminate();
            };
            worker.onerror = () => resolve();
        } catch {
            resolve();
        }
    });

    const kept = [];
    // Keys act only once the form is wired, Tab too, so that each replayed key moves
    // focus as it would have; what is typed into a box before any key is kept is the
    // box's alone.
    let keysKept = false;
    const Keep = (event) => {
        if (event.type === 'keydown') {
            if (!keysKept && event.key !== 'Tab' && event.target instanceof HTMLInputElement)
                return;
            keysKept = true;
            event.preventDefault();
        }
        kept.push(event);
    };
    const kKept = ['pointerdown', 'pointermove', 'mousedown', 'click', 'keydown'];
    const kSuppressed = ['mousedown', 'mouseup', 'auxclick', 'contextmenu', 'dragstart', 'selectstart'];
    const Surface = () => document.getElementById('Image1');
    const Suppress = (event) => {
        if (event.target === Surface())
            event.preventDefault();
    };
    // Narrower than the form (a phone): the whole form, scaled as one to fit the width.
    const Fit = () => {
        const scale = Math.min(1, document.documentElement.clientWidth / Number(document.documentElement.dataset.formWidth));
        document.documentElement.style.setProperty('--form-scale', String(scale));
        document.documentElement.classList.toggle('fitted', scale < 1);
    };
    Fit();
    addEventListener('resize', Fit);
    for (const type of kKept)
        addEventListener(type, Keep, true);
    for (const type of kSuppressed)
        addEventListener(type, Suppress, true);
    // A module that cannot be fetched fails the module script, whose error event is
    // seen on its way down; one that cannot run, or any other error of the start-up
    // itself, comes before the form has its error box.
    const Missing = (event) => {
        if (event.type !== 'error' || event.target === self || event.target.id === 'Modules')
            self.startup.Failed('files');
    };
    addEventListener('error', Missing, true);
    addEventListener('unhandledrejection', Missing);
    // A start that takes a moment says it is loading, the words put in as it shows so
    // that the status region tells them; one that stalls is given up on as a model that
    // never came.
    const slow = setTimeout(() => {
        const progress = document.getElementById('StartupProgress');
        progress.hidden = false;
        progress.textContent = progress.dataset.text;
    }, 1000);
    const stalled = setTimeout(() => self.startup.Failed('model'), 60000);
    const Stop = () => {
        clearTimeout(slow);
        clearTimeout(stalled);
        document.getElementById('StartupProgress').hidden = true;
        removeEventListener('error', Missing, true);
        removeEventListener('unhandledrejection', Missing);
        for (const type of kKept)
            removeEventListener(type, Keep, true);
        for (const type of kSuppressed)
            removeEventListener(type, Suppress, true);
    };
    // A replayed Tab cannot move focus by itself: no script can ask the browser for its
    // next tab stop. This page's tab stops are all in tree order (no positive
    // tabindex), so the next one is the next focusable element shown.
    const MoveFocus = (from, step) => {
        const stops = [...document.querySelectorAll('input, button, [tabindex]')]
            .filter((element) => element.tabIndex >= 0 && !element.disabled && !element.closest('[inert]') && element.getClientRects().length > 0);
        const at = stops.indexOf(from);
        const to = at < 0 ? stops[step > 0 ? 0 : stops.length - 1] : stops[at + step];
        to?.focus();
    };
    // A kept key goes to where focus is now, after the keys before it.
    const ReplayKey = (event) => {
        const target = document.activeElement ?? document.body;
        if (target.dispatchEvent(new KeyboardEvent('keydown', event)) && event.key === 'Tab')
            MoveFocus(target, event.shiftKey ? -1 : 1);
    };
    return {
        // A promise of the compiled model, a WebAssembly.Module.
        model,
        // A promise that the browser's number formats have started.
        numberFormats,
        failed: false,
        // The form is wired: every kept event again, in order, pointer events to where
        // they went.
        Wired() {
            Stop();
            for (const event of kept.splice(0)) {
                if (event.type === 'keydown')
                    ReplayKey(event);
                else if (event.type !== 'pointermove' || event.button >= 0)
                    event.target.dispatchEvent(new event.constructor(event.type, event));
            }
        },
        // problem: "file", "files" or "model".
        Failed(problem) {
            if (this.failed)
                return;
            this.failed = true;
            Stop();
            kept.length = 0;
            const box = document.getElementById('StartupProblem');
            box.querySelector(`[data-problem="${location.protocol === 'file:' ? 'file' : problem}"]`).hidden = false;
            box.hidden = false;
            document.querySelector('.menu-area').inert = true;
            Surface().inert = true;
            // Started from the service worker's cache: it drops the cache, and where there
            // was one the page loads once more, from the network.
            const worker = navigator.serviceWorker?.controller;
            if (worker) {
                const channel = new MessageChannel();
                channel.port1.onmessage = (event) => {
                    if (event.data === 'dropped')
                        location.reload();
                };
                worker.postMessage('start-failed', [channel.port2]);
            }
        },
    };
})();
