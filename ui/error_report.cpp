// SPDX-License-Identifier: MIT
#include "error_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message)
{
    if (message.isEmpty() || message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowError(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, ApplicationTitle(), ErrorBoxText(message), QMessageBox::Ok);
}
