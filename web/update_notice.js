// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// Tells the user when another build of the page has been installed while this one is
// open: the worker that served this page has given way to a new one, which serves
// the next load. The notice, in the page's style and language, holds a button that
// reloads, in the Tab order after the form; it is put into a live region that is
// there from the start, so that a screen reader says it. A page that no worker served
// (a first visit) is of the build the first worker installs: no notice then.
export function WatchForNewBuild(region, serviceWorker) {
    const servedByWorker = serviceWorker.controller !== null;
    let shown = false;
    serviceWorker.addEventListener('controllerchange', () => {
        if (!servedByWorker || shown)
            return;
        shown = true;
        const document = region.ownerDocument;
        const text = document.createElement('p');
        text.textContent = 'Вышла новая версия этой страницы.';
        const reload = document.createElement('button');
        reload.type = 'button';
        reload.textContent = 'Обновить';
        reload.addEventListener('click', () => document.location.reload());
        region.append(text, reload);
    });
}
