// SPDX-License-Identifier: MIT
#include "form_layout.h"

#include "gdi_owner.h"

#include <algorithm>
#include <cwchar>

namespace FormLayout {

// Converts the design's 96-dpi lengths into device pixels and derives from them the control
// rectangles and the size of the form's frame. FitMenuBar works on the existing window instead,
// since only its real client area shows whether the menu bar wrapped.
int Scaled(int value, UINT dpi)
{
    return MulDiv(value, static_cast<int>(dpi), 96);
}

RECT ControlRect(const FormDesign::Control& control, UINT dpi, HFONT font, HDC dc)
{
    SIZE size{Scaled(control.width, dpi), Scaled(control.height, dpi)};
    if (control.kind == FormDesign::Kind::Label) {
        // The extent depends on the selected font, so the label's own must be in dc while
        // measuring.
        const Selection selected(dc, font);
        SIZE extent{};
        GetTextExtentPoint32W(dc, control.text, static_cast<int>(wcslen(control.text)), &extent);
        size.cx = std::max(size.cx, extent.cx);
        size.cy = std::max(size.cy, extent.cy);
    }
    const LONG left = Scaled(control.left, dpi);
    const LONG top = Scaled(control.top, dpi);
    return RECT{left, top, left + size.cx, top + size.cy};
}

SIZE FrameSize(UINT dpi)
{
    RECT frame{0, 0, Scaled(FormDesign::kClient.cx, dpi), Scaled(FormDesign::kClient.cy, dpi)};
    AdjustWindowRectExForDpi(&frame, kStyle, TRUE, 0, dpi);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

void FitMenuBar(HWND form, UINT dpi)
{
    RECT client;
    GetClientRect(form, &client);
    const int designed = Scaled(FormDesign::kClient.cy, dpi);
    if (client.bottom >= designed)
        return;
    RECT frame;
    GetWindowRect(form, &frame);
    // The frame grows by exactly the missing height: a client area of 280 where 300 was designed
    // adds 20.
    SetWindowPos(form, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + designed - client.bottom,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace FormLayout
