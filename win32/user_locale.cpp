// SPDX-License-Identifier: MIT
#include "user_locale.h"

#include "utf16.h"

#include "triangle.h"

#include <windows.h>

void ApplyUserDecimalSeparator()
{
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 1)
        SetDecimalSeparator(Utf8(separator));
}
