// SPDX-License-Identifier: MIT
// The menu bar lets the keyboard go when its window loses the focus. Leaving the window
// with a menu opened by the keyboard (Alt, Down), Qt closes the drop-down but leaves the
// bar holding the keyboard, with no menu shown: coming back, Escape no longer returns
// focus to the control the bar took it from, and typed keys go nowhere.
#pragma once

#include <QObject>

class QWidget;

class MenuBarRelease : public QObject {
    Q_OBJECT

public:
    // Watches bar, whose child it becomes.
    explicit MenuBarRelease(QWidget& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& bar_;
};
