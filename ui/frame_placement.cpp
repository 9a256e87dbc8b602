// SPDX-License-Identifier: MIT
#include "frame_placement.h"

#include "window_placement.h"
#include "x11_frame.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>

FramePlacement::FramePlacement(QWidget& window, QPoint designed)
    : QObject(&window),
      window_(window)
{
    // Before mapping the frame's size is unknown: keep at least the client on the screen.
    const QScreen* screen = window.screen();
    const QPoint place = screen ? PlaceFrameOnScreen(QRect(designed, window.sizeHint()), screen->availableGeometry()) : designed;
    // Showing must not resize or move the window again: either would make Qt ask for the
    // client's position (static gravity) instead of the frame's.
    window.move(place);
    window.adjustSize();
    window.winId();
    window.windowHandle()->setFramePosition(place);
    window.windowHandle()->installEventFilter(this);
    window.installEventFilter(this);
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_.windowHandle() && event->type() == QEvent::Expose && !exposed_ && window_.windowHandle()->isExposed()) {
        exposed_ = true;
        // Only now does the window manager's frame have a size.
        QMetaObject::invokeMethod(this, [this] { Check(); }, Qt::QueuedConnection);
    } else if (watched == &window_ && event->type() == QEvent::Move && exposed_) {
        Check();
    }
    return QObject::eventFilter(watched, event);
}

void FramePlacement::Check()
{
    // The window manager shows where it really put the frame only after mapping, and may
    // put it elsewhere than asked: follow it until the frame fits, and leave every later
    // move, the user's own, alone.
    if (checksLeft_ <= 0)
        return;
    --checksLeft_;
    if (!KeepOnScreen())
        checksLeft_ = 0;
}

bool FramePlacement::KeepOnScreen()
{
    const QScreen* screen = window_.screen();
    QWindow* handle = window_.windowHandle();
    if (!screen || !handle)
        return false;
    const QRect available = screen->availableGeometry();
    if (const std::optional<X11Frame> frame = X11FrameGeometry(*handle)) {
        // The server's frame is in device pixels; so is the area it must fit in.
        const qreal ratio = window_.devicePixelRatioF();
        const QRect device(QPoint(qCeil(available.x() * ratio), qCeil(available.y() * ratio)),
            QPoint(qFloor((available.x() + available.width()) * ratio) - 1, qFloor((available.y() + available.height()) * ratio) - 1));
        const QPoint place = PlaceFrameOnScreen(frame->outer, device);
        if (place == frame->outer.topLeft())
            return false;
        X11MoveFrame(*handle, place + (frame->origin - frame->outer.topLeft()));
        return true;
    }
    const QRect frame = window_.frameGeometry();
    const QPoint place = PlaceFrameOnScreen(frame, available);
    if (place == frame.topLeft())
        return false;
    handle->setFramePosition(place);
    return true;
}
