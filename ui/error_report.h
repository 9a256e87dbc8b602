// SPDX-License-Identifier: MIT
// The application's default error handler. An exception must not unwind through Qt's
// frames, so every event handler runs inside RunHandler, which catches what leaves it
// and reports it in a critical message box, with the model's caption and text; then
// the event loop goes on.
#pragma once

#include <QString>

#include <exception>
#include <utility>

class QWidget;

void ShowError(QWidget* parent, const QString& message);

template <class Handler>
void RunHandler(QWidget* parent, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        ShowError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(parent, QStringLiteral("Unknown exception"));
    }
}
