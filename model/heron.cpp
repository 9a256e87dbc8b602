// SPDX-License-Identifier: MIT
#include "heron.h"

#include "invalid_operation.h"
#include "triangle.h"
#include "x87_precision.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace {

// 32-bit two's complement arithmetic: computed unsigned, so wrapping is defined.
std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
std::int32_t Sub32(std::int32_t a, std::int32_t b) { return Wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); }
std::int32_t Square32(std::int32_t a) { return Wrap(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(a)); }
std::int32_t Add32(std::int32_t a, std::int32_t b) { return Wrap(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }

template <class F>
F CheckedSqrt(const F& v)
{
    if (v < F(0))
        throw EInvalidOp();
    return extended::Sqrt(v);
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 Wide;
#else
using Wide = boost::multiprecision::int128_t;
#endif

}  // namespace

template <class F>
double SideLength(std::int32_t px, std::int32_t py, std::int32_t qx, std::int32_t qy)
{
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
    return CheckedSqrt(radicand);
}

bool VerticesCollinear(const TTriangleState& s)
{
    // Differences of 32-bit values need 33 bits, their products 66.
    const Wide ux = std::int64_t{s.X2} - s.X1;
    const Wide uy = std::int64_t{s.Y2} - s.Y1;
    const Wide vx = std::int64_t{s.X3} - s.X1;
    const Wide vy = std::int64_t{s.Y3} - s.Y1;
    return ux * vy == vx * uy;
}

template double SideLength<BoostExtended>(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
template BoostExtended MeasurePerimeter<BoostExtended>(TTriangleState&);
template BoostExtended MeasureArea<BoostExtended>(TTriangleState&);
#if TRIANGLE_HAVE_NATIVE_EXTENDED
template double SideLength<long double>(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
template long double MeasurePerimeter<long double>(TTriangleState&);
template long double MeasureArea<long double>(TTriangleState&);
#endif
