// SPDX-License-Identifier: MIT
#include "vertex_input.h"

#include "number_format.h"
#include "triangle.h"

#include <algorithm>
#include <cmath>

// Turns pointer, contact and key events into vertex settings, and words them for screen readers.
// Positions pass through PixelAt, and accepted settings end in Record, so the turn order follows
// every kind of input. The cursor moves separately and sets nothing by itself.
std::optional<VertexInput::Point> VertexInput::PixelAt(double x, double y)
{
    // Under fractional scaling positions are fractional: 368.6 is still pixel 368.
    const double px = std::floor(x);
    const double py = std::floor(y);
    // Written as a negated conjunction so that NaN, which fails every comparison, is rejected
    // before the casts to int.
    if (!(px >= 0 && py >= 0 && px < kSize && py < kSize))
        return std::nullopt;
    return Point{static_cast<int>(px), static_cast<int>(py)};
}

bool VertexInput::TakesKey(unsigned modifiers)
{
    return (modifiers & (kControl | kAlt | kMeta)) == 0;
}

std::optional<VertexInput::Set> VertexInput::Record(int button, Point at)
{
    // A button code is one less than its vertex: code 2 stores 3, and nextInTurn() then gives 3 %
    // 3 + 1 = 1.
    last_ = button + 1;
    return Set{button, at};
}

std::optional<VertexInput::Set> VertexInput::MousePress(int button, double x, double y)
{
    if (button != mbLeft && button != mbRight && button != mbMiddle)
        return std::nullopt;
    const std::optional<Point> at = PixelAt(x, y);
    if (!at)
        return std::nullopt;
    return Record(button, *at);
}

std::optional<VertexInput::Set> VertexInput::Contact(double x, double y)
{
    const std::optional<Point> at = PixelAt(x, y);
    if (!at)
        return std::nullopt;
    // The turn advances only for a contact on the surface; one outside returns above with last_
    // unchanged.
    return Record(nextInTurn() - 1, *at);
}

std::optional<VertexInput::Set> VertexInput::KeyPress(Key key, unsigned modifiers)
{
    if (!TakesKey(modifiers))
        return std::nullopt;
    const int step = (modifiers & kShift) ? 10 : 1;
    const auto Move = [this](int dx, int dy) {
        // Clamping shortens a step at the edge: from x = 365, Shift+Right stops at 368. The result
        // is empty because a move sets no vertex.
        cursor_ = {std::clamp(cursor_.x + dx, 0, kSize - 1), std::clamp(cursor_.y + dy, 0, kSize - 1)};
        return std::nullopt;
    };
    switch (key) {
    case Key::Left: return Move(-step, 0);
    case Key::Right: return Move(step, 0);
    case Key::Up: return Move(0, -step);
    case Key::Down: return Move(0, step);
    case Key::Vertex1: return Record(mbLeft, cursor_);
    case Key::Vertex2: return Record(mbRight, cursor_);
    case Key::Vertex3: return Record(mbMiddle, cursor_);
    case Key::NextVertex: return Record(nextInTurn() - 1, cursor_);
    }
    return std::nullopt;
}

void VertexInput::PointAt(double x, double y)
{
    // Off the surface the cursor keeps its last place.
    if (const std::optional<Point> at = PixelAt(x, y))
        cursor_ = *at;
}

std::string VertexInput::PointText(Point at)
{
    return PointLabel(at.x, at.y);
}

std::string VertexInput::Announcement(const Set& set)
{
    std::string text = "Вершина ";
    AppendDecimal(text, set.vertex());
    text += ": ";
    return text + PointText(set.at);
}

std::string VertexInput::SurfaceHelp(std::string_view instruction)
{
    return std::string(instruction) + ". " + kKeyHelp;
}
