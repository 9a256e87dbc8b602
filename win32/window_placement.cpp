// SPDX-License-Identifier: MIT
#include "window_placement.h"

#include "form_layout.h"

#include "keep_on_screen.h"

// The designed position is scaled by dpi here, but size is used as given, so it must already be in
// pixels at that density.
RECT DesignedFrame(UINT dpi, SIZE size)
{
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    // ScreenRect takes width and height where RECT holds right and bottom, hence the subtractions.
    const ScreenPoint place = PlaceFrameOnScreen(
        ScreenRect{FormLayout::Scaled(FormDesign::kPosition.x, dpi), FormLayout::Scaled(FormDesign::kPosition.y, dpi), size.cx, size.cy},
        ScreenRect{work.left, work.top, work.right - work.left, work.bottom - work.top});
    return RECT{place.x, place.y, place.x + size.cx, place.y + size.cy};
}
