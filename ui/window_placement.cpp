// SPDX-License-Identifier: MIT
#include "window_placement.h"

QPoint PlaceFrameOnScreen(const QRect& frame, const QRect& available)
{
    const ScreenPoint place = PlaceFrameOnScreen(ScreenRect{frame.x(), frame.y(), frame.width(), frame.height()},
        ScreenRect{available.x(), available.y(), available.width(), available.height()});
    return {place.x, place.y};
}
