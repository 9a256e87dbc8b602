// SPDX-License-Identifier: MIT
#include "menu_bar_release.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

MenuBarRelease::MenuBarRelease(QWidget& bar)
    : QObject(&bar),
      bar_(bar)
{
    // Every widget of a window is told when the window is deactivated.
    bar.installEventFilter(this);
}

bool MenuBarRelease::eventFilter(QObject* watched, QEvent* event)
{
    // Escape is the one way Qt offers to end the bar's keyboard mode: it hands focus
    // back to the control the bar took it from, which the window restores on its return.
    if (watched == &bar_ && event->type() == QEvent::WindowDeactivate && bar_.window()->focusWidget() == &bar_) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar_, &escape);
    }
    return QObject::eventFilter(watched, event);
}
