// SPDX-License-Identifier: MIT
// The definitions of heron.h's templates, for the two files that instantiate them:
// heron.cpp for long double, heron_boost.cpp for the software type.
#pragma once

#include "heron.h"

#include "invalid_operation.h"
#include "triangle.h"
#include "x87_precision.h"

namespace heron_detail {

// 32-bit two's complement arithmetic: computed unsigned, so wrapping is defined.
inline std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
inline std::int32_t Sub32(std::int32_t a, std::int32_t b) { return Wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); }
inline std::int32_t Square32(std::int32_t a) { return Wrap(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(a)); }
inline std::int32_t Add32(std::int32_t a, std::int32_t b) { return Wrap(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }

template <class F>
F CheckedSqrt(const F& v)
{
    if (v < F(0))
        throw EInvalidOp();
    return extended::Sqrt(v);
}

}  // namespace heron_detail

template <class F>
double SideLength(std::int32_t px, std::int32_t py, std::int32_t qx, std::int32_t qy)
{
    using namespace heron_detail;
    const std::int32_t dx = Sub32(qx, px);
    const std::int32_t dy = Sub32(qy, py);
    const std::int32_t squared = Add32(Square32(dx), Square32(dy));
    return extended::ToDouble(CheckedSqrt(F(squared)));
}

template <class F>
F MeasurePerimeter(TTriangleState& state)
{
    [[maybe_unused]] const X87PrecisionGuard precision;
    state.SideA = SideLength<F>(state.X1, state.Y1, state.X2, state.Y2);
    state.SideB = SideLength<F>(state.X2, state.Y2, state.X3, state.Y3);
    state.SideC = SideLength<F>(state.X1, state.Y1, state.X3, state.Y3);
    // Read back as the stored doubles, summed in extended precision.
    return (F(state.SideA) + F(state.SideB)) + F(state.SideC);
}

template <class F>
F MeasureArea(TTriangleState& state)
{
    [[maybe_unused]] const X87PrecisionGuard precision;
    const F a(state.SideA);
    const F b(state.SideB);
    const F c(state.SideC);
    state.HalfPerimeter = extended::ToDouble(((a + b) + c) / F(2));
    // The exact area of a flat triangle is zero; Heron's formula in rounded arithmetic
    // would give a tiny positive area or a negative radicand instead.
    if (VerticesCollinear(state))
        return F(0);
    const F p(state.HalfPerimeter);
    const F radicand = (((p - a) * p) * (p - b)) * (p - c);
    return heron_detail::CheckedSqrt(radicand);
}
