// SPDX-License-Identifier: MIT
// The application's default error handler. Every handler runs inside RunHandler, which
// catches what leaves it and reports it in an error message box with the model's
// caption and text; then the message loop goes on.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <utility>

void ShowError(HWND owner, const std::string& message);

template <class Handler>
void RunHandler(HWND owner, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        ShowError(owner, e.what());
    } catch (...) {
        ShowError(owner, "Unknown exception");
    }
}
