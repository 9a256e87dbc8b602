// SPDX-License-Identifier: MIT
// Differential fuzzing of the whole triangle pipeline: raw bytes read as six 32-bit
// coordinates, measured on long double and on the software type. The texts, the stored
// bits and whether the area fails must agree; any difference or sanitizer report crashes.
#include "boost_extended.h"
#include "heron.h"
#include "number_format.h"
#include "triangle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Outcome {
    std::string perimeter = "(error)";
    std::string area = "(error)";
    TTriangleState state;
};

template <class F>
Outcome Run(const std::int32_t (&c)[6])
{
    Outcome o;
    o.state.X1 = c[0], o.state.Y1 = c[1], o.state.X2 = c[2], o.state.Y2 = c[3], o.state.X3 = c[4], o.state.Y3 = c[5];
    try {
        o.perimeter = FormatGeneral(MeasurePerimeter<F>(o.state), ".");
    } catch (const EInvalidOp&) {
    }
    try {
        MeasurePerimeter<F>(o.state);
        o.area = FormatGeneral(MeasureArea<F>(o.state), ".");
    } catch (const EInvalidOp&) {
    }
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int32_t c[6];
    if (size < sizeof c)
        return 0;
    std::memcpy(c, data, sizeof c);
    const Outcome a = Run<long double>(c);
    const Outcome b = Run<BoostExtended>(c);
    if (a.perimeter != b.perimeter || a.area != b.area || std::memcmp(&a.state, &b.state, sizeof a.state) != 0) {
        std::fprintf(stderr, "%d %d %d %d %d %d: long double %s / %s, software %s / %s\n", c[0], c[1], c[2], c[3], c[4], c[5],
            a.perimeter.c_str(), a.area.c_str(), b.perimeter.c_str(), b.area.c_str());
        std::abort();
    }
    return 0;
}
