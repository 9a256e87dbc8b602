// SPDX-License-Identifier: MIT
#include "window_placement.h"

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

QPoint PlaceFrameOnScreen(const QRect& frame, const QRect& available)
{
    return {Place(frame.x(), frame.width(), available.x(), available.width()),
        Place(frame.y(), frame.height(), available.y(), available.height())};
}
