// SPDX-License-Identifier: MIT
// The form is designed for "MS Sans Serif", which Linux does not have. Liberation Sans
// has nearly its metrics, so the designed label widths hold; DejaVu Sans, wider by a
// sixth, is the fallback where Liberation Sans is missing. The library installs these
// as the substitutes of every "MS Sans Serif" when the application object starts.
#pragma once

#include <QStringList>

// The families tried, in order, wherever the form or the canvas asks for the designed font.
QStringList DesignedFontSubstitutes();
