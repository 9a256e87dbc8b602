// SPDX-License-Identifier: MIT
#include "user_locale.h"

#include "utf16.h"

#include "triangle.h"

#include <windows.h>

void ApplyUserDecimalSeparator()
{
    // Read once, when the first result is written: loading the locale's data is the
    // slowest call start-up would otherwise wait for, and "0" needs no separator.
    static const bool applied = [] {
        wchar_t separator[8] = {};
        if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 1)
            SetDecimalSeparator(Utf8(separator));
        return true;
    }();
    (void)applied;
}
