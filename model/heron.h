// SPDX-License-Identifier: MIT
// The triangle arithmetic on a given state, for either extended type: the library's
// public functions run it with Extended, and the tests run it with both types to show
// they agree.
#pragma once

#include "extended.h"

#include <cstdint>

struct TTriangleState;

// Length of the side between two vertices, rounded to double. The differences and the
// squared distance wrap in 32 bits; throws EInvalidOp when the sum wraps negative.
template <class F>
double SideLength(std::int32_t px, std::int32_t py, std::int32_t qx, std::int32_t qy);

// Stores SideA, SideB and SideC from the vertices, in that order; returns their sum.
template <class F>
F MeasurePerimeter(TTriangleState& state);

// Heron's formula on the stored sides; stores HalfPerimeter first. Zero for collinear
// vertices, EInvalidOp for a negative radicand.
template <class F>
F MeasureArea(TTriangleState& state);

// Whether the vertices lie on one line, decided exactly on the integers.
bool VerticesCollinear(const TTriangleState& state);

// Instantiated in the library for BoostExtended (boost_extended.h), and for long double
// where it is the 64-bit format.
#if TRIANGLE_HAVE_NATIVE_EXTENDED
extern template double SideLength<long double>(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
extern template long double MeasurePerimeter<long double>(TTriangleState&);
extern template long double MeasureArea<long double>(TTriangleState&);
#endif
