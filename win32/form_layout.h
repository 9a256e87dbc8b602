// SPDX-License-Identifier: MIT
// The form's layout at a density: the design's pixels at 96 per inch scaled as Windows
// scales them, each control's rectangle, and the frame's size around the client area.
#pragma once

#include "unit1_design.h"

#include <windows.h>

namespace FormLayout {

inline constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// A length of the design at dpi, rounded as MulDiv rounds.
int Scaled(int value, UINT dpi);

// Where a control goes at dpi. Labels size themselves to their text, whatever font the
// system substitutes at this density: never narrower than designed, never cut off. dc
// measures the text in font.
RECT ControlRect(const FormDesign::Control& control, UINT dpi, HFONT font, HDC dc);

// The frame's width and height around the designed client area at dpi, with a menu bar
// of one line.
SIZE FrameSize(UINT dpi);

// The client area is fixed; a menu bar that wraps makes it smaller than the frame asked
// for: the form's frame grows to fit.
void FitMenuBar(HWND form, UINT dpi);

}  // namespace FormLayout
