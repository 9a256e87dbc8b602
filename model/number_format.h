// SPDX-License-Identifier: MIT
// The general number format with 15 significant digits: plain notation for decimal
// exponents from -3 to 15, scientific ("1.5E-7", "1E15") outside, no thousands
// separators, the given decimal separator. Digits are built here by integer arithmetic,
// never by the C library, whose output follows the process locale.
#pragma once

#include "extended.h"

#include <cstdint>
#include <string>
#include <string_view>

// Appends v in decimal: a leading "-" when negative, no grouping, whatever the locale.
void AppendDecimal(std::string& out, std::int64_t v);

template <class F>
std::string FormatGeneral(const F& value, std::string_view decimalSeparator);

// Instantiated in the library for BoostExtended (boost_extended.h), and for long double
// where it is the 64-bit format.
#if TRIANGLE_HAVE_NATIVE_EXTENDED
extern template std::string FormatGeneral<long double>(const long double&, std::string_view);
#endif
