// SPDX-License-Identifier: MIT
// Where a window goes on a screen that cannot hold it at its designed position.
#include "keep_on_screen.h"

#include <doctest/doctest.h>

// Checks PlaceFrameOnScreen against a table of frames and screens, comparing only the resulting
// position. Where a frame cannot fit, the rows expect the top-left limit to win over the
// bottom-right one.
TEST_CASE("a frame is moved onto its screen no further than it must, its top-left corner kept on it")
{
    const ScreenRect designed{192, 124, 388, 509};
    // Rectangles are left, top, width, height. At 683 by 512 the designed frame would end at 124 +
    // 509 = 633, so its top becomes 512 - 509 = 3. On a height of 400 that gives -109, and the top
    // stays at 0.
    const struct {
        const char* what;
        ScreenRect frame;
        ScreenRect available;
        ScreenPoint expected;
    } rows[] = {
        {"fits: designed position kept", designed, {0, 0, 1024, 768}, {192, 124}},
        {"fits exactly at the edges", {636, 259, 388, 509}, {0, 0, 1024, 768}, {636, 259}},
        {"1024x768 at 1.5: up just enough", designed, {0, 0, 683, 512}, {192, 3}},
        {"too far right: left just enough", {500, 10, 388, 509}, {0, 0, 800, 600}, {412, 10}},
        {"off the top left: onto the screen", {-30, -5, 388, 509}, {0, 0, 1024, 768}, {0, 0}},
        {"panel at the top: below it", {192, 10, 388, 509}, {0, 32, 1024, 736}, {192, 32}},
        {"taller than the screen: title bar on top", designed, {0, 0, 640, 400}, {192, 0}},
        {"larger both ways: top-left corner kept", designed, {0, 0, 300, 300}, {0, 0}},
        {"second screen to the right", {1300, 124, 388, 509}, {1024, 0, 683, 512}, {1300, 3}},
    };
    for (const auto& row : rows) {
        // Names the row in a failure report, since all rows share the same two checks.
        CAPTURE(row.what);
        const ScreenPoint place = PlaceFrameOnScreen(row.frame, row.available);
        CHECK(place.x == row.expected.x);
        CHECK(place.y == row.expected.y);
    }
}
