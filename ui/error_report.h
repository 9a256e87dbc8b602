// SPDX-License-Identifier: MIT
// The application's default error handler on Qt: an exception must not unwind through
// Qt's frames, so every event handler runs inside the form's RunHandler, reporting in
// a critical message box with the form's caption and text.
#pragma once

#include "handler_runner.h"

#include <QString>

#include <string>
#include <utility>

class QWidget;

void ShowError(QWidget* parent, const QString& message);

template <class Handler>
void RunHandler(QWidget* parent, Handler&& handler) noexcept
{
    RunHandler([parent](const std::string& message) { ShowError(parent, QString::fromStdString(message)); }, std::forward<Handler>(handler));
}
