// SPDX-License-Identifier: MIT
// The software extended type: Boost.Multiprecision's binary float with a 64-bit
// significand, and the operations of extended.h for it, bit for bit the same as long
// double's where that is the x87 format. The model instantiates its arithmetic for it
// in files of their own (heron_boost.cpp, number_format_boost.cpp), which a program
// whose long double serves never links.
#pragma once

#include "boost_math_errors.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>
#include <limits>

using BoostExtended = boost::multiprecision::cpp_bin_float_double_extended;

static_assert(std::numeric_limits<BoostExtended>::digits == 64);

namespace extended {

inline BoostExtended Sqrt(const BoostExtended& v) { return boost::multiprecision::sqrt(v); }
inline BoostExtended Trunc(const BoostExtended& v) { return boost::multiprecision::trunc(v); }
inline BoostExtended Ldexp(const BoostExtended& v, int e) { return boost::multiprecision::ldexp(v, e); }
inline BoostExtended Frexp(const BoostExtended& v, int* e) { return boost::multiprecision::frexp(v, e); }
inline std::uint64_t ToUInt64(const BoostExtended& v) { return v.convert_to<std::uint64_t>(); }
inline double ToDouble(const BoostExtended& v) { return v.convert_to<double>(); }

}  // namespace extended
