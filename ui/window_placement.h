// SPDX-License-Identifier: MIT
// The form's rule for keeping a window on its screen, in Qt's rectangles.
#pragma once

#include "keep_on_screen.h"

#include <QPoint>
#include <QRect>

// The top-left corner for frame (at its designed position) inside available.
QPoint PlaceFrameOnScreen(const QRect& frame, const QRect& available);
