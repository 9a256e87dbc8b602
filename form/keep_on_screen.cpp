// SPDX-License-Identifier: MIT
#include "keep_on_screen.h"

namespace {

// One axis: pull the far edge back inside, then the near edge, which wins.
int Place(int start, int length, int availableStart, int availableLength)
{
    const int overshoot = start + length - (availableStart + availableLength);
    if (overshoot > 0)
        start -= overshoot;
    return start < availableStart ? availableStart : start;
}

}  // namespace

ScreenPoint PlaceFrameOnScreen(const ScreenRect& frame, const ScreenRect& available)
{
    return {Place(frame.left, frame.width, available.left, available.width), Place(frame.top, frame.height, available.top, available.height)};
}
