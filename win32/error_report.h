// SPDX-License-Identifier: MIT
// The application's default error handler on Windows: every handler runs inside the
// form's RunHandler, reporting in an error message box with the form's caption and
// text; then the message loop goes on.
#pragma once

#include "handler_runner.h"

#include <windows.h>

#include <string>
#include <utility>

void ShowError(HWND owner, const std::string& message);

template <class Handler>
void RunHandler(HWND owner, Handler&& handler) noexcept
{
    RunHandler([owner](const std::string& message) { ShowError(owner, message); }, std::forward<Handler>(handler));
}
