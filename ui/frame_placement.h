// SPDX-License-Identifier: MIT
// Puts a top-level window's frame at its designed position, as a form's left and top
// place its frame on the platform it was designed for: there wherever the whole frame
// fits in the screen's available area, otherwise moved no further than it must, title
// bar on the screen. The position is asked for before mapping, as the frame's
// (north-west gravity), so the window manager puts the frame there at once. Once the
// window is mapped, the frame the X server really has is checked, and corrected while
// the window manager settles, a few times at most; later moves are the user's.
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

class FramePlacement : public QObject {
    Q_OBJECT

public:
    // window: a top-level widget that is not yet shown, at its final size.
    FramePlacement(QWidget& window, QPoint designed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the frame inside its screen's available area; tells whether it had to.
    bool KeepOnScreen();
    void Check();

    QWidget& window_;
    bool exposed_ = false;
    int checksLeft_ = 4;
};
