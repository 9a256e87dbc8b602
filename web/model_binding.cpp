// SPDX-License-Identifier: MIT
// The model as the page sees it: the same functions under the same names. A failed
// measurement comes back as its message rather than as a C++ exception, which
// JavaScript cannot catch; the page's loader turns it into a thrown Error.
#include "triangle.h"

#include <emscripten/bind.h>

#include <exception>
#include <string>

namespace {

struct Outcome {
    std::string text;
    std::string error;  // the exception's message when the computation failed
};

template <std::string (*Compute)()>
Outcome Measure()
{
    try {
        return {Compute(), {}};
    } catch (const std::exception& e) {
        return {{}, e.what()};
    }
}

TTriangleState State()
{
    return TriangleState;
}

void SetSeparator(const std::string& separator)
{
    SetDecimalSeparator(separator);
}

}  // namespace

EMSCRIPTEN_BINDINGS(triangle_model)
{
    using namespace emscripten;
    value_object<Outcome>("Outcome").field("text", &Outcome::text).field("error", &Outcome::error);
    value_object<TTriangleState>("TriangleState")
        .field("X1", &TTriangleState::X1)
        .field("X2", &TTriangleState::X2)
        .field("X3", &TTriangleState::X3)
        .field("Y1", &TTriangleState::Y1)
        .field("Y2", &TTriangleState::Y2)
        .field("Y3", &TTriangleState::Y3)
        .field("HalfPerimeter", &TTriangleState::HalfPerimeter)
        .field("SideA", &TTriangleState::SideA)
        .field("SideB", &TTriangleState::SideB)
        .field("SideC", &TTriangleState::SideC);
    function("SetVertex", &SetVertex);
    function("ComputePerimeter", &Measure<&ComputePerimeter>);
    function("ComputeArea", &Measure<&ComputeArea>);
    function("VertexLabel", &VertexLabel);
    function("SetDecimalSeparator", &SetSeparator);
    function("TriangleState", &State);
}
