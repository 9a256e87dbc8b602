// SPDX-License-Identifier: MIT
// The program's icon, rendered at build time from the SVG the desktop entry names, at
// every size a window manager asks for. Nothing on the window's first frame needs it,
// so it is decoded and given to the application only once that frame is out.
#pragma once

#include <QObject>

class QIcon;
class QWidget;

class ProgramIcon : public QObject {
    Q_OBJECT

public:
    // Gives the application its icon once window's first frame has been exposed.
    explicit ProgramIcon(QWidget& window);

    // Every size the build rendered.
    static QIcon Load();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};
