// SPDX-License-Identifier: MIT
// Time of one perimeter-and-area pair and of one number format, on both extended types.
#include "boost_extended.h"
#include "heron.h"
#include "number_format.h"
#include "triangle.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::array<std::array<std::int32_t, 6>, 4> kTriangles{{
    {40, 300, 300, 300, 170, 60},
    {10, 10, 200, 30, 60, 300},
    {252, 97, 46, 264, 110, 244},
    {0, 0, 13, 13, 37, 37},
}};

template <class F>
void PerimeterAndArea(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& c = kTriangles[i++ % kTriangles.size()];
        TTriangleState t;
        t.X1 = c[0], t.Y1 = c[1], t.X2 = c[2], t.Y2 = c[3], t.X3 = c[4], t.Y3 = c[5];
        std::string perimeter = FormatGeneral(MeasurePerimeter<F>(t), ".");
        MeasurePerimeter<F>(t);
        std::string area = FormatGeneral(MeasureArea<F>(t), ".");
        benchmark::DoNotOptimize(perimeter);
        benchmark::DoNotOptimize(area);
    }
}

template <class F>
void FormatOne(benchmark::State& state)
{
    const std::array<F, 4> values{F(805.893762558247L), F(31200), F(0.00014918050599216L), F(1.5e-7L)};
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = FormatGeneral(values[i++ % values.size()], ".");
        benchmark::DoNotOptimize(text);
    }
}

}  // namespace

#if TRIANGLE_HAVE_NATIVE_EXTENDED
BENCHMARK(PerimeterAndArea<long double>);
BENCHMARK(FormatOne<long double>);
#endif
BENCHMARK(PerimeterAndArea<BoostExtended>);
BENCHMARK(FormatOne<BoostExtended>);

BENCHMARK_MAIN();
