// SPDX-License-Identifier: MIT
// How every input on the drawing surface becomes a vertex: one rule for the mouse,
// touch, a pen and the keyboard, and the texts it speaks, for every front end. Each
// surface only translates its toolkit's events into these calls.
// - A mouse button names its vertex: left 1, right 2, middle 3; other buttons set none.
// - A touch or pen contact, Enter and Space set the next vertex in turn: the one after
//   the vertex last set by any input, vertex 1 while none has been set.
// - The keys 1, 2 and 3 set that vertex, at the keyboard's cursor.
// - The arrows move the cursor 1 pixel, 10 with Shift; the pointer moves it where it
//   points. The cursor starts at 184,184 and stays on the surface.
// - A key held with Control, Alt or Meta is not the surface's: it does nothing here and
//   is left to the window (menus, shortcuts). Shift alone only changes the step.
// Positions are floored to whole surface pixels; one off the surface sets nothing. A
// vertex comes back as the mouse button code that sets it in the model (vertex - 1).
#pragma once

#include <optional>
#include <string>
#include <string_view>

class VertexInput {
public:
    // The drawing surface is kSize x kSize pixels.
    static constexpr int kSize = 369;

    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Set {
        int button = 0;  // mbLeft, mbRight or mbMiddle
        Point at;
        int vertex() const { return button + 1; }
        bool operator==(const Set&) const = default;
    };
    enum class Key { Left, Right, Up, Down, Vertex1, Vertex2, Vertex3, NextVertex };
    // The modifier keys held with a key, or'ed.
    enum Modifier : unsigned { kShift = 1, kControl = 2, kAlt = 4, kMeta = 8 };

    // The surface pixel under a position, or nothing off the surface.
    static std::optional<Point> PixelAt(double x, double y);
    // Whether a key held with these modifiers is the surface's to handle at all.
    static bool TakesKey(unsigned modifiers);

    // button: mbLeft, mbRight or mbMiddle; any other code sets nothing.
    std::optional<Set> MousePress(int button, double x, double y);
    // A touch or pen contact coming down.
    std::optional<Set> Contact(double x, double y);
    // Nothing, and no cursor move, unless TakesKey(modifiers).
    std::optional<Set> KeyPress(Key key, unsigned modifiers);
    // The pointer over the surface while the keyboard's cursor is shown.
    void PointAt(double x, double y);

    Point cursor() const { return cursor_; }
    // The vertex a contact or Enter would set now, 1 to 3.
    int nextInTurn() const { return last_ % 3 + 1; }

    // What screen readers call the surface, and how its keys work (UTF-8).
    static constexpr const char* kSurfaceName = "Поле рисования";
    static constexpr const char* kKeyHelp =
        "С клавиатуры: стрелки двигают курсор на 1 точку, с Shift на 10; клавиши 1, 2 и 3 ставят эту вершину в "
        "точку курсора, Enter и пробел ставят следующую вершину по очереди.";
    // How screen readers are told to use the surface: the form's instruction line, then
    // the keys.
    static std::string SurfaceHelp(std::string_view instruction);

    // "x,y", as the labels write a vertex: the cursor's text for screen readers.
    static std::string PointText(Point at);
    // "Вершина N: x,y", as a vertex set is told (UTF-8).
    static std::string Announcement(const Set& set);

private:
    std::optional<Set> Record(int button, Point at);

    Point cursor_{184, 184};
    int last_ = 0;  // the vertex last set, 0 while none
};
