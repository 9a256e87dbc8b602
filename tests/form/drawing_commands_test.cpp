// SPDX-License-Identifier: MIT
#include "drawing_commands.h"
#include "surface_canvas.h"
#include "triangle.h"

#include <doctest/doctest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Writes down every call, so that a command's exact sequence can be compared; keeps the
// settings, so that what a command leaves behind can be read.
class RecordingCanvas : public SurfaceCanvas {
public:
    std::vector<std::string> calls;
    TColor pen = clBlack;
    int width = 1;
    TColor brush = clWhite;
    TBrushStyle style = TBrushStyle::bsSolid;

    int Width() const override { return 369; }
    int Height() const override { return 369; }
    // The comma makes one statement of two steps: the setting is stored, then the call is noted.
    // The other setters that keep a field do the same.
    void SetPenColor(TColor colour) override { pen = colour, Note("pen " + Hex(colour)); }
    void SetPenWidth(int w) override { width = w, Note("width " + std::to_string(w)); }
    void SetBrushColor(TColor colour) override { brush = colour, Note("brush " + Hex(colour)); }
    void SetBrushStyle(TBrushStyle s) override { style = s, Note(s == TBrushStyle::bsSolid ? "solid" : "clear"); }
    void MoveTo(int x, int y) override { Note("move " + Point(x, y)); }
    void LineTo(int x, int y) override { Note("line " + Point(x, y)); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Note("rectangle " + Point(x1, y1) + " " + Point(x2, y2)); }
    void TextOut(int x, int y, const std::string& text) override { Note("text " + Point(x, y) + " " + text); }

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
    static std::string Point(int x, int y) { return std::to_string(x) + ";" + std::to_string(y); }
    static std::string Hex(TColor colour)
    {
        // Six digits and the terminator take 7 bytes. A value above FFFFFF prints more digits, and
        // snprintf cuts the text at 7 characters.
        char text[8];
        std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
        return text;
    }
};

// Puts three vertices into the global TriangleState for one test. The destructor zeroes the record
// again, even when a failed REQUIRE leaves the test early, so no vertices leak into the next test.
struct Triangle {
    Triangle(int x1, int y1, int x2, int y2, int x3, int y3)
    {
        // SetVertex writes only coordinates, so this is what clears sides and a half perimeter
        // left from before.
        TriangleState = TTriangleState{};
        SetVertex(mbLeft, x1, y1);
        SetVertex(mbRight, x2, y2);
        SetVertex(mbMiddle, x3, y3);
    }
    ~Triangle() { TriangleState = TTriangleState{}; }
};

}  // namespace

TEST_CASE("Draw strokes the outline from vertex 1 and back with a 3-pixel pen, then labels each vertex")
{
    // Must be a named object: a temporary would reset the vertices at the end of this statement,
    // before DrawTriangle reads them.
    const Triangle typical(40, 300, 300, 300, 170, 60);
    RecordingCanvas canvas;
    DrawTriangle(canvas);
    // Point joins coordinates with ";" and the label itself uses ",", so "text 40;300 40,300" is
    // the label "40,300" written at x 40, y 300.
    const std::vector<std::string> expected{
        "width 3",
        "move 40;300",
        "line 300;300",
        "line 170;60",
        "line 40;300",
        "text 40;300 40,300",
        "text 300;300 300,300",
        "text 170;60 170,60",
    };
    // Comparing whole vectors makes an extra, missing or reordered call fail.
    CHECK(canvas.calls == expected);
    // Nothing else is set: the pen's colour and the brush stay as they were.
    CHECK(canvas.pen == clBlack);
    CHECK(canvas.brush == clWhite);
}

TEST_CASE("Clear fills the canvas white with a white pen and leaves the pen black, its width as it was")
{
    RecordingCanvas canvas;
    // The width, brush colour and style start away from the recorder's defaults, so the checks
    // below can tell a value that was set from one that was never touched.
    canvas.width = 3;
    canvas.brush = 0x0000FF;
    canvas.style = TBrushStyle::bsClear;
    ClearSurface(canvas);
    const std::vector<std::string> expected{
        "pen FFFFFF",
        "brush FFFFFF",
        "solid",
        "rectangle 0;0 369;369",
        "pen 000000",
    };
    CHECK(canvas.calls == expected);
    CHECK(canvas.width == 3);
    CHECK(canvas.brush == clWhite);
    CHECK(canvas.style == TBrushStyle::bsSolid);
}

TEST_CASE("vertices off the surface are drawn and labelled where they are")
{
    const Triangle off(-5, 400, 2000, -7, 0, 0);
    RecordingCanvas canvas;
    DrawTriangle(canvas);
    // REQUIRE ends the test here on a mismatch, so the indexing below cannot run past the vector.
    // Index 1 is the move to vertex 1, and 5 to 7 are the labels.
    REQUIRE(canvas.calls.size() == 8);
    CHECK(canvas.calls[1] == "move -5;400");
    CHECK(canvas.calls[5] == "text -5;400 -5,400");
    CHECK(canvas.calls[6] == "text 2000;-7 2000,-7");
}
