// SPDX-License-Identifier: MIT
// The window manager's frame of a mapped window as the X server has it, in device
// pixels. Qt's own idea of a top-level's position right after mapping can be off by
// the frame (it keeps the position it asked for), so correcting the placement of a
// shown window asks the server itself. Elsewhere than on X11 there is nothing to ask.
#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QWindow;

struct X11Frame {
    // What the user sees as the window, border included.
    QRect outer;
    // The point a request for the frame's position names: the frame window's origin,
    // inside its X border (outer.topLeft() where the frame has none).
    QPoint origin;
};

// The frame around window: the extents the window manager announces
// (_NET_FRAME_EXTENTS), or else the window it reparented the client into (the client's
// ancestor that is a child of the root). Nothing when not on X11 or not yet framed.
std::optional<X11Frame> X11FrameGeometry(const QWindow& window);

// Asks the window manager to put the frame's origin at origin. The window's hints carry
// north-west gravity (see FramePlacement), so the requested position is the frame's.
void X11MoveFrame(const QWindow& window, QPoint origin);
