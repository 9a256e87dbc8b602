// SPDX-License-Identifier: MIT
// The extended types every exactness test runs on: the software type always, and
// long double where it has the 64-bit significand.
#pragma once

#include "boost_extended.h"
#include "extended.h"

#include <string_view>

#if TRIANGLE_HAVE_NATIVE_EXTENDED
#define EXTENDED_TYPES long double, BoostExtended
#else
#define EXTENDED_TYPES BoostExtended
#endif

template <class F>
constexpr std::string_view ExtendedName()
{
    if constexpr (std::is_same_v<F, BoostExtended>)
        return "BoostExtended";
    else
        return "long double";
}
