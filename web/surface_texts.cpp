// SPDX-License-Identifier: MIT
// What the page's markup says of the surface before the model has loaded, as the model
// has it: its name, its key help, its size, the keyboard cursor's start and its look.
// Run at build time under node; prints one JSON object.
#include "surface_cursor.h"
#include "vertex_input.h"

#include <cstdio>
#include <string>

namespace {

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

int main()
{
    const VertexInput input;
    const VertexInput::Point cursor = input.cursor();
    std::printf("{\"name\": %s, \"keyHelp\": %s, \"size\": %d, \"cursor\": [%d, %d], \"cursorText\": %s,"
                " \"cursorColour\": \"#%02x%02x%02x\", \"cursorArm\": %d}\n",
        Quoted(VertexInput::kSurfaceName).c_str(), Quoted(VertexInput::kKeyHelp).c_str(), VertexInput::kSize, cursor.x, cursor.y,
        Quoted(VertexInput::PointText(cursor)).c_str(), SurfaceCursor::kRed, SurfaceCursor::kGreen, SurfaceCursor::kBlue,
        SurfaceCursor::kArm);
    return 0;
}
