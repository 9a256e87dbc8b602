// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// The application's error handler: an error that leaves a handler is shown in a modal
// box with its message and an OK button, and the page goes on. The caption and the
// message's form are the model's, as in every front end.

export function ShowError(dialog, model, message) {
    dialog.querySelector('.message').textContent = model.ErrorBoxText(message);
    if (!dialog.open)
        dialog.showModal();
}

// An error's message; anything else thrown is told as the model's unknown exception,
// as on the desktop.
function Message(model, thrown) {
    return thrown instanceof Error ? thrown.message : model.UnknownException();
}

export function InstallErrorHandler(dialog, model, view = dialog.ownerDocument.defaultView) {
    dialog.querySelector('.caption').textContent = model.ErrorBoxCaption();
    view.addEventListener('error', (event) => {
        event.preventDefault();
        ShowError(dialog, model, Message(model, event.error));
    });
    view.addEventListener('unhandledrejection', (event) => {
        event.preventDefault();
        ShowError(dialog, model, Message(model, event.reason));
    });
}
