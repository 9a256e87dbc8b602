// SPDX-License-Identifier: MIT
#include "designed_fonts.h"

#include "unit1_design.h"

#include <algorithm>

// Makes one font for each distinct size among the design's controls, scaled to the given density,
// and finds it again by its unscaled size.
DesignedFonts::DesignedFonts(UINT dpi)
{
    for (const FormDesign::Control& control : FormDesign::kControls) {
        if (For(control.fontPixels))
            continue;
        // The key stays at 96 dpi while the font is scaled: 11 at 144 dpi is stored under 11 with
        // height -17.
        fonts_.emplace_back(control.fontPixels,
            Font(CreateFontW(-MulDiv(control.fontPixels, static_cast<int>(dpi), 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                L"MS Sans Serif"),
            "CreateFontW"));
    }
}

// The font stays owned here, so the handle is good only while this object holds it; an unknown
// size gives null.
HFONT DesignedFonts::For(int pixels) const
{
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [pixels](const auto& font) { return font.first == pixels; });
    return found == fonts_.end() ? nullptr : found->second.get();
}
