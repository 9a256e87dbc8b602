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

// The frame around window, or nothing when not on X11 or not yet framed.
std::optional<QRect> X11FrameGeometry(const QWindow& window);

// Asks the window manager to put the frame's top-left corner at topLeft. The window
// was created with north-west gravity, so the requested position is the frame's.
void X11MoveFrame(const QWindow& window, QPoint topLeft);
