// SPDX-License-Identifier: MIT
#include "user_locale.h"

#include "triangle.h"

#include <QLocale>

void ApplyUserDecimalSeparator()
{
    // QLocale follows LC_ALL, LC_NUMERIC and LANG even where the C library lacks the locale.
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}
