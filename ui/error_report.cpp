// SPDX-License-Identifier: MIT
#include "error_report.h"

#include "error_text.h"

#include <QMessageBox>

// Blocks in a modal box with a single OK button until the user closes it.
void ShowError(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, QString::fromStdString(ErrorBoxCaption()),
        QString::fromStdString(ErrorBoxText(message.toStdString())), QMessageBox::Ok);
}
