// SPDX-License-Identifier: MIT
// The extended type that every intermediate of the triangle arithmetic is carried in:
// a binary float with a 64-bit significand, rounded to nearest, ties to even.
//
// Where long double already is that format (x86 with GCC or Clang) it is used as is.
// Elsewhere (aarch64 quad, MSVC double) Boost.Multiprecision supplies the same format
// in software, so the printed digits are the same on every platform. Defining
// TRIANGLE_BOOST_EXTENDED forces the software type here too.
//
// The small set of operations below is all the model needs; each overload pair must
// give bit-identical results for the two types.
#pragma once

#include "boost_math_errors.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

using BoostExtended = boost::multiprecision::cpp_bin_float_double_extended;

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define TRIANGLE_HAVE_NATIVE_EXTENDED 1
#else
#define TRIANGLE_HAVE_NATIVE_EXTENDED 0
#endif

#if defined(TRIANGLE_BOOST_EXTENDED) || !TRIANGLE_HAVE_NATIVE_EXTENDED
using Extended = BoostExtended;
#else
using Extended = long double;
#endif

static_assert(std::numeric_limits<BoostExtended>::digits == 64);

namespace extended {

inline long double Sqrt(long double v) { return std::sqrt(v); }
inline BoostExtended Sqrt(const BoostExtended& v) { return boost::multiprecision::sqrt(v); }

inline long double Trunc(long double v) { return std::trunc(v); }
inline BoostExtended Trunc(const BoostExtended& v) { return boost::multiprecision::trunc(v); }

inline long double Ldexp(long double v, int e) { return std::ldexp(v, e); }
inline BoostExtended Ldexp(const BoostExtended& v, int e) { return boost::multiprecision::ldexp(v, e); }

inline long double Frexp(long double v, int* e) { return std::frexp(v, e); }
inline BoostExtended Frexp(const BoostExtended& v, int* e) { return boost::multiprecision::frexp(v, e); }

// Exact for integral values below 2^64.
inline std::uint64_t ToUInt64(long double v) { return static_cast<std::uint64_t>(v); }
inline std::uint64_t ToUInt64(const BoostExtended& v) { return v.convert_to<std::uint64_t>(); }

// Rounds to the nearest double, ties to even: the only narrowing the model does.
inline double ToDouble(long double v) { return static_cast<double>(v); }
inline double ToDouble(const BoostExtended& v) { return v.convert_to<double>(); }

}  // namespace extended
