// SPDX-License-Identifier: MIT
// The extended type that every intermediate of the triangle arithmetic is carried in:
// a binary float with a 64-bit significand, rounded to nearest, ties to even.
//
// Where long double already is that format (x86 with GCC or Clang) it is used as is.
// Elsewhere (aarch64 quad, MSVC double) Boost.Multiprecision supplies the same format
// in software (boost_extended.h), so the printed digits are the same on every platform.
// Defining TRIANGLE_BOOST_EXTENDED forces the software type here too.
//
// Where long double serves, nothing here includes Boost: its headers bring <iostream>,
// whose static initialiser would start the C++ library's streams and locales in every
// program that links the model, for nothing the model uses.
//
// The small set of operations below is all the model needs; each overload pair must
// give bit-identical results for the two types.
#pragma once

#include <cmath>
#include <cstdint>

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define TRIANGLE_HAVE_NATIVE_EXTENDED 1
#else
#define TRIANGLE_HAVE_NATIVE_EXTENDED 0
#endif

#if defined(TRIANGLE_BOOST_EXTENDED) || !TRIANGLE_HAVE_NATIVE_EXTENDED
#include "boost_extended.h"
using Extended = BoostExtended;
#else
using Extended = long double;
#endif

namespace extended {

inline long double Sqrt(long double v) { return std::sqrt(v); }
inline long double Trunc(long double v) { return std::trunc(v); }
inline long double Ldexp(long double v, int e) { return std::ldexp(v, e); }
inline long double Frexp(long double v, int* e) { return std::frexp(v, e); }
// Exact for integral values below 2^64.
inline std::uint64_t ToUInt64(long double v) { return static_cast<std::uint64_t>(v); }
// Rounds to the nearest double, ties to even: the only narrowing the model does.
inline double ToDouble(long double v) { return static_cast<double>(v); }

}  // namespace extended
