// SPDX-License-Identifier: MIT
// Where the form's frame goes on the screen: at its designed place on the primary
// screen wherever the whole frame fits in the work area there, otherwise moved no
// further than it must, by the form's rule (keep_on_screen.h).
#pragma once

#include <windows.h>

// The frame's rectangle at dpi, for a frame of size.
RECT DesignedFrame(UINT dpi, SIZE size);
