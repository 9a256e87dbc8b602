// SPDX-License-Identifier: MIT
// The model as the page sees it: the same functions under the same names. A failed
// measurement comes back as its message rather than as a C++ exception, which
// JavaScript cannot catch; the page's loader turns it into a thrown Error. The rule by
// which inputs set vertices is the same class, whose "nothing set" comes back as
// vertex 0, as embind has no optional. The surface's commands draw on the page's own
// canvas object, called from here.
#include "drawing_commands.h"
#include "error_text.h"
#include "handler_runner.h"
#include "surface_canvas.h"
#include "triangle.h"
#include "vertex_input.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <optional>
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

// A vertex set, or vertex 0 for none; announcement is how it is told.
struct VertexSet {
    int vertex = 0;
    int button = -1;
    int x = 0;
    int y = 0;
    std::string announcement;
};

VertexSet FromSet(const std::optional<VertexInput::Set>& set)
{
    if (!set)
        return {};
    return {set->vertex(), set->button, set->at.x, set->at.y, VertexInput::Announcement(*set)};
}

VertexSet MousePress(VertexInput& input, int button, double x, double y)
{
    return FromSet(input.MousePress(button, x, y));
}

VertexSet Contact(VertexInput& input, double x, double y)
{
    return FromSet(input.Contact(x, y));
}

VertexSet KeyPress(VertexInput& input, VertexInput::Key key, unsigned modifiers)
{
    return FromSet(input.KeyPress(key, modifiers));
}

std::string UnknownExceptionText()
{
    return kUnknownException;
}

std::string BoxText(const std::string& message)
{
    return ErrorBoxText(message);
}

std::string CursorText(const VertexInput& input)
{
    return VertexInput::PointText(input.cursor());
}

// The page's canvas (its settings are properties, its operations methods of the same
// names), as the drawing commands draw on any canvas.
class PageCanvas final : public SurfaceCanvas {
public:
    explicit PageCanvas(emscripten::val canvas)
        : canvas_(std::move(canvas))
    {
    }

    int Width() const override { return canvas_["width"].as<int>(); }
    int Height() const override { return canvas_["height"].as<int>(); }
    void SetPenColor(TColor colour) override { canvas_.set("penColor", colour); }
    void SetPenWidth(int width) override { canvas_.set("penWidth", width); }
    void SetBrushColor(TColor colour) override { canvas_.set("brushColor", colour); }
    void SetBrushStyle(TBrushStyle style) override { canvas_.set("brushStyle", style == TBrushStyle::bsSolid ? "bsSolid" : "bsClear"); }
    void MoveTo(int x, int y) override { canvas_.call<void>("MoveTo", x, y); }
    void LineTo(int x, int y) override { canvas_.call<void>("LineTo", x, y); }
    void Rectangle(int x1, int y1, int x2, int y2) override { canvas_.call<void>("Rectangle", x1, y1, x2, y2); }
    void TextOut(int x, int y, const std::string& text) override { canvas_.call<void>("TextOut", x, y, text); }

private:
    emscripten::val canvas_;
};

void DrawOn(emscripten::val canvas)
{
    PageCanvas page(std::move(canvas));
    DrawTriangle(page);
}

void ClearOn(emscripten::val canvas)
{
    PageCanvas page(std::move(canvas));
    ClearSurface(page);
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
    value_object<VertexSet>("VertexSet")
        .field("vertex", &VertexSet::vertex)
        .field("button", &VertexSet::button)
        .field("x", &VertexSet::x)
        .field("y", &VertexSet::y)
        .field("announcement", &VertexSet::announcement);
    value_object<VertexInput::Point>("VertexPoint").field("x", &VertexInput::Point::x).field("y", &VertexInput::Point::y);
    enum_<VertexInput::Key>("VertexKey")
        .value("Left", VertexInput::Key::Left)
        .value("Right", VertexInput::Key::Right)
        .value("Up", VertexInput::Key::Up)
        .value("Down", VertexInput::Key::Down)
        .value("Vertex1", VertexInput::Key::Vertex1)
        .value("Vertex2", VertexInput::Key::Vertex2)
        .value("Vertex3", VertexInput::Key::Vertex3)
        .value("NextVertex", VertexInput::Key::NextVertex);
    constant("kSurfaceSize", VertexInput::kSize);
    constant("kShift", static_cast<unsigned>(VertexInput::kShift));
    constant("kControl", static_cast<unsigned>(VertexInput::kControl));
    constant("kAlt", static_cast<unsigned>(VertexInput::kAlt));
    constant("kMeta", static_cast<unsigned>(VertexInput::kMeta));
    class_<VertexInput>("VertexInput")
        .constructor<>()
        .function("MousePress", &MousePress)
        .function("Contact", &Contact)
        .function("KeyPress", &KeyPress)
        .function("PointAt", &VertexInput::PointAt)
        .function("cursor", &VertexInput::cursor)
        .function("cursorText", &CursorText)
        .function("nextInTurn", &VertexInput::nextInTurn);
    function("TakesKey", &VertexInput::TakesKey);
    function("SetVertex", &SetVertex);
    function("ComputePerimeter", &Measure<&ComputePerimeter>);
    function("ComputeArea", &Measure<&ComputeArea>);
    function("VertexLabel", &VertexLabel);
    function("DrawTriangle", &DrawOn);
    function("ClearSurface", &ClearOn);
    function("SetDecimalSeparator", &SetSeparator);
    function("TriangleState", &State);
    function("ErrorBoxCaption", &ErrorBoxCaption);
    function("ErrorBoxText", &BoxText);
    function("UnknownExceptionText", &UnknownExceptionText);
}
