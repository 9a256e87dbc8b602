// SPDX-License-Identifier: MIT
// Keeping a window on its screen, for every front end: the designed position holds
// whenever the whole frame fits in the screen's available area; otherwise the frame is
// moved no further than it must, and where it is larger than that area its top-left
// corner, with the title bar, stays on the screen. Positions are the desktop's, in
// whatever pixels the front end measures both rectangles in.
#pragma once

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The top-left corner for frame (at its designed position) inside available.
ScreenPoint PlaceFrameOnScreen(const ScreenRect& frame, const ScreenRect& available);
