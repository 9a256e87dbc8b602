// SPDX-License-Identifier: MIT
// Keeping a window on its screen: the designed position holds whenever the whole
// frame fits in the screen's available area; otherwise the frame is moved no further
// than it must, and where it is larger than that area its top-left corner, with the
// title bar, stays on the screen.
#pragma once

#include <QPoint>
#include <QRect>

// The top-left corner for frame (at its designed position) inside available.
QPoint PlaceFrameOnScreen(const QRect& frame, const QRect& available);
