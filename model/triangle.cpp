// SPDX-License-Identifier: MIT
#include "triangle.h"

#include "heron.h"
#include "number_format.h"

#include <stdexcept>

TTriangleState TriangleState;

namespace {

std::string& Separator()
{
    static std::string separator = ".";
    return separator;
}

}  // namespace

void SetVertex(int button, std::int32_t x, std::int32_t y)
{
    if (button == mbLeft) {
        TriangleState.X1 = x;
        TriangleState.Y1 = y;
    }
    if (button == mbRight) {
        TriangleState.X2 = x;
        TriangleState.Y2 = y;
    }
    if (button == mbMiddle) {
        TriangleState.X3 = x;
        TriangleState.Y3 = y;
    }
}

std::string ComputePerimeter()
{
    return FormatNumber(MeasurePerimeter<Extended>(TriangleState));
}

std::string ComputeArea()
{
    // The area always belongs to the triangle as it is now, not to the last perimeter.
    MeasurePerimeter<Extended>(TriangleState);
    return FormatNumber(MeasureArea<Extended>(TriangleState));
}

std::string FormatNumber(const Extended& value)
{
    return FormatGeneral(value, Separator());
}

std::string VertexLabel(int vertex)
{
    switch (vertex) {
    case 1: return PointLabel(TriangleState.X1, TriangleState.Y1);
    case 2: return PointLabel(TriangleState.X2, TriangleState.Y2);
    case 3: return PointLabel(TriangleState.X3, TriangleState.Y3);
    default: throw std::out_of_range("vertex index must be 1, 2 or 3");
    }
}

std::string PointLabel(std::int32_t x, std::int32_t y)
{
    std::string text;
    AppendDecimal(text, x);
    text += ',';
    AppendDecimal(text, y);
    return text;
}

void SetDecimalSeparator(std::string_view separator)
{
    Separator() = separator;
}

