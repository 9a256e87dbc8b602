// SPDX-License-Identifier: MIT
#include "heron.h"

#include "extended_types.h"
#include "fixture_tables.h"
#include "number_format.h"
#include "triangle.h"

#include <doctest/doctest.h>

#include <cstring>
#include <optional>
#include <sstream>

namespace {

struct Measured {
    std::string perimeter;
    std::optional<std::string> area;  // empty when the area fails
    TTriangleState state;
};

template <class F>
Measured Measure(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3, std::int32_t y3)
{
    Measured m;
    m.state.X1 = x1;
    m.state.Y1 = y1;
    m.state.X2 = x2;
    m.state.Y2 = y2;
    m.state.X3 = x3;
    m.state.Y3 = y3;
    m.perimeter = FormatGeneral(MeasurePerimeter<F>(m.state), ".");
    try {
        m.area = FormatGeneral(MeasureArea<F>(m.state), ".");
    } catch (const EInvalidOp&) {
    }
    return m;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Runs every row of the reference table; returns how many differ in any text or stored bit.
template <class F>
int TableMismatches()
{
    const auto rows = fixtures::ReadTable("triangles.tsv");
    REQUIRE(rows.size() == 1609);
    int mismatches = 0;
    for (const auto& r : rows) {
        std::istringstream vertices(r.at(0));
        std::int32_t c[6];
        for (auto& v : c)
            vertices >> v;
        const Measured m = Measure<F>(c[0], c[1], c[2], c[3], c[4], c[5]);
        const bool same = m.perimeter == r.at(1) && m.area == r.at(2)
            && SameBits(m.state.SideA, fixtures::ToDouble(r.at(3))) && SameBits(m.state.SideB, fixtures::ToDouble(r.at(4)))
            && SameBits(m.state.SideC, fixtures::ToDouble(r.at(5))) && SameBits(m.state.HalfPerimeter, fixtures::ToDouble(r.at(6)));
        if (!same && ++mismatches <= 10)
            FAIL_CHECK(r[0] << ": perimeter " << m.perimeter << ", area " << m.area.value_or("(error)"));
    }
    return mismatches;
}

TEST_CASE_TEMPLATE("triangle pipeline reproduces the reference table", F, EXTENDED_TYPES)
{
    CHECK(TableMismatches<F>() == 0);
}

#if TRIANGLE_HAVE_NATIVE_EXTENDED
TEST_CASE("both extended types give the same sides and texts for a large seeded set")
{
    std::uint64_t seed = 20261222;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(seed >> 33);
    };
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        std::int32_t c[6];
        for (auto& v : c)
            v = static_cast<std::int32_t>(next() % 369);
        if (i % 4 == 3)  // a flat or nearly flat one: the third vertex on or beside the line
            c[4] = c[0] + 2 * (c[2] - c[0]), c[5] = c[1] + 2 * (c[3] - c[1]) + static_cast<std::int32_t>(next() % 3) - 1;
        const Measured a = Measure<long double>(c[0], c[1], c[2], c[3], c[4], c[5]);
        const Measured b = Measure<BoostExtended>(c[0], c[1], c[2], c[3], c[4], c[5]);
        const bool same = a.perimeter == b.perimeter && a.area == b.area && SameBits(a.state.SideA, b.state.SideA)
            && SameBits(a.state.SideB, b.state.SideB) && SameBits(a.state.SideC, b.state.SideC)
            && SameBits(a.state.HalfPerimeter, b.state.HalfPerimeter);
        if (!same && ++mismatches <= 10)
            FAIL_CHECK(c[0] << " " << c[1] << " " << c[2] << " " << c[3] << " " << c[4] << " " << c[5] << ": " << a.perimeter << " / "
                            << a.area.value_or("(error)") << " vs " << b.perimeter << " / " << b.area.value_or("(error)"));
    }
    CHECK(mismatches == 0);
}
#endif

#if TRIANGLE_HAVE_NATIVE_EXTENDED && (defined(__x86_64__) || defined(__i386__))
TEST_CASE("the x87 unit computes at 64 bits even when a library left it at 53")
{
    std::uint16_t saved = 0;
    asm volatile("fnstcw %0" : "=m"(saved));
    const std::uint16_t doublePrecision = static_cast<std::uint16_t>((saved & ~0x0300u) | 0x0200u);
    asm volatile("fldcw %0" : : "m"(doublePrecision));
    const int mismatches = TableMismatches<long double>();
    std::uint16_t after = 0;
    asm volatile("fnstcw %0" : "=m"(after));
    asm volatile("fldcw %0" : : "m"(saved));
    CHECK(mismatches == 0);
    CHECK(after == doublePrecision);  // the caller's setting is given back
}
#endif

TEST_CASE_TEMPLATE("squared distances wrap in 32 bits", F, EXTENDED_TYPES)
{
    // dx = 46341: 46341^2 = 2147488281 wraps to -2147479015, a negative radicand.
    CHECK_THROWS_AS(SideLength<F>(0, 0, 46341, 0), EInvalidOp);
    // dx = 65536: 2^32 wraps to exactly 0.
    CHECK(SideLength<F>(0, 0, 65536, 0) == 0.0);
    // INT32_MIN - INT32_MAX wraps to 1.
    CHECK(SideLength<F>(INT32_MAX, 0, INT32_MIN, 0) == 1.0);
    // 46340^2 = 2147395600 still fits.
    CHECK(SideLength<F>(0, 0, 46340, 0) == 46340.0);
}

TEST_CASE("collinearity is decided exactly, beyond 64-bit products")
{
    TTriangleState s;
    s.X1 = INT32_MIN, s.Y1 = INT32_MIN;
    s.X2 = INT32_MAX, s.Y2 = INT32_MAX;
    s.X3 = 0, s.Y3 = 0;
    CHECK(VerticesCollinear(s));
    s.Y3 = 1;
    CHECK_FALSE(VerticesCollinear(s));
    // Cross products just below 2^64 that differ by one.
    s.X2 = INT32_MAX, s.Y2 = INT32_MAX - 1;
    s.X3 = INT32_MAX - 1, s.Y3 = INT32_MAX - 2;
    CHECK_FALSE(VerticesCollinear(s));
}
