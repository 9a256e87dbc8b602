// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// The program's start, once the modules are here: the model, whose compilation the
// start-up script began as the page was parsed, is instantiated, the form is wired and
// activated, and what the user did meanwhile is handled. Nothing else stands before
// the form's first answer: the user's decimal separator is worked out once the
// browser's number formats, started by the start-up on another thread, are warm, or
// when a number is written, if that comes first. Each module of this start, like the
// model's loader, opens with the hint that all its functions run on load, so that an
// engine that knows it compiles them while they stream in, off the page's thread.
import { InstallErrorHandler } from './error_report.js';
import { LoadModel } from './model.js';
import { TForm1 } from './unit1.js';
import { WatchForNewBuild } from './update_notice.js';
import { UserDecimalSeparator } from './user_locale.js';

// Without the start-up script (a deploy that lost it) there is nothing to report
// through: the page says its files are not all there, and takes no input.
const startup = self.startup ?? {
    model: Promise.reject(new Error('no start-up')),
    failed: true,
    Failed() {
        const box = document.getElementById('StartupProblem');
        box.querySelector('[data-problem="files"]').hidden = false;
        box.hidden = false;
        document.querySelector('.menu-area').inert = true;
        document.getElementById('Image1').inert = true;
    },
};
let model = null;
try {
    model = await LoadModel(startup.model);
} catch {
    startup.Failed(self.startup ? 'model' : 'files');
}
// A model that comes after start-up gave up on it wires nothing.
if (model && !startup.failed) {
    InstallErrorHandler(document.getElementById('ErrorBox'), model);
    model.SetDecimalSeparatorSource(() => UserDecimalSeparator());
    startup.numberFormats.then(() => model.SettleDecimalSeparator());
    const Form1 = new TForm1(document, model);
    Form1.FormActivate();
    startup.Wired();
    performance.mark('triangle-ready');
    // Offline after one visit, and installable as an app: only once the form is wired,
    // so that start-up waits for nothing, and only where a worker can run (not from a
    // file).
    if ('serviceWorker' in navigator && isSecureContext) {
        WatchForNewBuild(document.getElementById('UpdateNotice'), navigator.serviceWorker);
        navigator.serviceWorker.register('service_worker.js').catch(() => {});
    }
}
