// SPDX-License-Identifier: MIT
#include "program_icon.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>
#include <QWindow>

ProgramIcon::ProgramIcon(QWidget& window)
    : QObject(&window),
      window_(window)
{
    // The window handle exists only once the window is first shown.
    window.installEventFilter(this);
}

bool ProgramIcon::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* handle = window_.windowHandle();
    if (watched == &window_ && event->type() == QEvent::Show && handle) {
        window_.removeEventFilter(this);
        handle->installEventFilter(this);
    } else if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
        handle->removeEventFilter(this);
        QMetaObject::invokeMethod(this, [this] {
            QApplication::setWindowIcon(Load());
            deleteLater();
        }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

QIcon ProgramIcon::Load()
{
    // The build renders one PNG per size, named by its size in pixels.
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
        const int size = file.baseName().toInt();
        icon.addFile(file.filePath(), QSize(size, size));
    }
    return icon;
}
