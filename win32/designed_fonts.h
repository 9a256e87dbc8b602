// SPDX-License-Identifier: MIT
// The form's fonts at one density: the designed "MS Sans Serif" at each size that the
// design gives its controls, one font for each size, however many controls share it.
#pragma once

#include "gdi_owner.h"

#include <windows.h>

#include <utility>
#include <vector>

class DesignedFonts {
public:
    DesignedFonts() = default;
    // Throws SystemRefusal where the system makes no font.
    explicit DesignedFonts(UINT dpi);

    // The font of a control whose design gives it a height of pixels at 96 dpi.
    HFONT For(int pixels) const;

private:
    std::vector<std::pair<int, Font>> fonts_;
};
