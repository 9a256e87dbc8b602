// SPDX-License-Identifier: MIT
#include "heron.h"

#include "heron_templates.h"
#include "triangle.h"

#if !defined(__SIZEOF_INT128__)
#include <boost/multiprecision/cpp_int.hpp>
#endif

namespace {

#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 Wide;
#else
using Wide = boost::multiprecision::int128_t;
#endif

}  // namespace

bool VerticesCollinear(const TTriangleState& s)
{
    // Differences of 32-bit values need 33 bits, their products 66.
    const Wide ux = std::int64_t{s.X2} - s.X1;
    const Wide uy = std::int64_t{s.Y2} - s.Y1;
    const Wide vx = std::int64_t{s.X3} - s.X1;
    const Wide vy = std::int64_t{s.Y3} - s.Y1;
    return ux * vy == vx * uy;
}

#if TRIANGLE_HAVE_NATIVE_EXTENDED
template double SideLength<long double>(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
template long double MeasurePerimeter<long double>(TTriangleState&);
template long double MeasureArea<long double>(TTriangleState&);
#endif
