// SPDX-License-Identifier: MIT
// The application's error handler: an error that leaves a handler is shown in a modal
// box with its message and an OK button, and the page goes on.

// The message with a final "." unless it already ends in "." or a character before it.
export function ErrorBoxText(message) {
    if (message === '' || message.at(-1) > '.')
        return `${message}.`;
    return message;
}

export function ShowError(dialog, message) {
    dialog.querySelector('.message').textContent = ErrorBoxText(message);
    if (!dialog.open)
        dialog.showModal();
}

export function InstallErrorHandler(dialog, view = dialog.ownerDocument.defaultView) {
    view.addEventListener('error', (event) => {
        event.preventDefault();
        ShowError(dialog, event.error?.message ?? event.message);
    });
    view.addEventListener('unhandledrejection', (event) => {
        event.preventDefault();
        ShowError(dialog, event.reason?.message ?? String(event.reason));
    });
}
