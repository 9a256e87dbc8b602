// SPDX-License-Identifier: MIT
#include "triangle.h"

#include <doctest/doctest.h>

#include <climits>
#include <cstring>

namespace {

// Every case starts from the program's start-up state and leaves the separator as found.
struct FreshTriangle {
    FreshTriangle() { TriangleState = TTriangleState{}; }
    ~FreshTriangle()
    {
        TriangleState = TTriangleState{};
        SetDecimalSeparator(".");
    }
};

void SetVertices(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3, std::int32_t y3)
{
    SetVertex(mbLeft, x1, y1);
    SetVertex(mbRight, x2, y2);
    SetVertex(mbMiddle, x3, y3);
}

}  // namespace

TEST_CASE_FIXTURE(FreshTriangle, "the documented triangles")
{
    struct Case {
        const char* what;
        std::int32_t x1, y1, x2, y2, x3, y3;
        const char* perimeter;
        const char* area;
    };
    const Case cases[] = {
        {"typical use 40,300 300,300 170,60", 40, 300, 300, 300, 170, 60, "805.893762558247", "31200"},
        {"right triangle 0,0 3,0 0,4", 0, 0, 3, 0, 0, 4, "12", "6"},
        {"unit right triangle, 16th digit rounds up", 0, 0, 1, 0, 0, 1, "3.4142135623731", "0.5"},
        {"scalene 10,10 200,30 60,300", 10, 10, 200, 30, 60, 300, "789.466637651582", "27050"},
        {"flat 0,0 13,13 37,37 has area 0", 0, 0, 13, 13, 37, 37, "104.651803615609", "0"},
        {"three equal points", 5, 5, 5, 5, 5, 5, "0", "0"},
        {"flat along the diagonal", 0, 0, 1, 1, 2, 2, "5.65685424949238", "0"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        SetVertices(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        CHECK(ComputePerimeter() == c.perimeter);
        CHECK(ComputeArea() == c.area);
    }
}

TEST_CASE_FIXTURE(FreshTriangle, "right after start both measurements are zero")
{
    CHECK(ComputePerimeter() == "0");
    CHECK(ComputeArea() == "0");
    CHECK(VertexLabel(1) == "0,0");
}

TEST_CASE_FIXTURE(FreshTriangle, "the area belongs to the current vertices, perimeter computed or not")
{
    SetVertices(10, 10, 200, 30, 60, 300);
    CHECK(ComputeArea() == "27050");  // no perimeter before
    CHECK(TriangleState.SideA == doctest::Approx(191.0497).epsilon(1e-6));

    SetVertices(0, 0, 3, 0, 0, 4);  // moved after a perimeter: the old sides are not used
    CHECK(ComputeArea() == "6");
    CHECK(TriangleState.HalfPerimeter == 6.0);
    CHECK(TriangleState.SideB == 5.0);
}

TEST_CASE_FIXTURE(FreshTriangle, "ComputePerimeter stores the sides in order and leaves the half perimeter")
{
    SetVertices(0, 0, 3, 0, 0, 4);
    CHECK(ComputePerimeter() == "12");
    CHECK(TriangleState.SideA == 3.0);
    CHECK(TriangleState.SideB == 5.0);
    CHECK(TriangleState.SideC == 4.0);
    CHECK(TriangleState.HalfPerimeter == 0.0);
}

TEST_CASE_FIXTURE(FreshTriangle, "SetVertex by button code")
{
    struct Case {
        int button;
        std::int32_t TTriangleState::*x;
        std::int32_t TTriangleState::*y;
    };
    const Case cases[] = {
        {mbLeft, &TTriangleState::X1, &TTriangleState::Y1},
        {mbRight, &TTriangleState::X2, &TTriangleState::Y2},
        {mbMiddle, &TTriangleState::X3, &TTriangleState::Y3},
    };
    for (const auto& c : cases) {
        CAPTURE(c.button);
        TriangleState = TTriangleState{};
        SetVertex(c.button, 11, 22);
        SetVertex(c.button, 33, 44);  // the last press wins
        CHECK(TriangleState.*c.x == 33);
        CHECK(TriangleState.*c.y == 44);
        TTriangleState expected{};
        expected.*c.x = 33;
        expected.*c.y = 44;
        CHECK(std::memcmp(&TriangleState, &expected, sizeof expected) == 0);  // nothing else moved
    }
    TriangleState = TTriangleState{};
    for (int unknown : {3, -1, 4, INT_MAX})
        SetVertex(unknown, 7, 8);
    CHECK(TriangleState.X1 == 0);
    CHECK(TriangleState.X2 == 0);
    CHECK(TriangleState.X3 == 0);
    CHECK(TriangleState.Y1 == 0);
    CHECK(TriangleState.Y2 == 0);
    CHECK(TriangleState.Y3 == 0);
}

TEST_CASE_FIXTURE(FreshTriangle, "vertex labels")
{
    SetVertices(40, 300, -5, 0, INT32_MIN, INT32_MAX);
    CHECK(VertexLabel(1) == "40,300");
    CHECK(VertexLabel(2) == "-5,0");
    CHECK(VertexLabel(3) == "-2147483648,2147483647");
    CHECK_THROWS_AS(VertexLabel(0), std::out_of_range);
    CHECK_THROWS_AS(VertexLabel(4), std::out_of_range);
}

TEST_CASE_FIXTURE(FreshTriangle, "results use the decimal separator set at start-up")
{
    SetVertices(40, 300, 300, 300, 170, 60);
    SetDecimalSeparator(",");
    CHECK(ComputePerimeter() == "805,893762558247");
    SetVertices(0, 0, 1, 0, 0, 1);
    CHECK(ComputeArea() == "0,5");
}

TEST_CASE_FIXTURE(FreshTriangle, "an invalid operation keeps what was stored before it")
{
    // Far off the surface a squared side wraps negative: vertex 2 is 46341 from vertex 1.
    SetVertices(0, 0, 3, 0, 0, 4);
    REQUIRE(ComputeArea() == "6");
    SetVertex(mbRight, 46341, 0);
    CHECK_THROWS_WITH_AS(ComputePerimeter(), "Invalid floating point operation", EInvalidOp);
    CHECK(TriangleState.SideA == 3.0);  // the failing side was not stored
    CHECK(TriangleState.SideB == 5.0);
    CHECK(TriangleState.HalfPerimeter == 6.0);
    CHECK_THROWS_AS(ComputeArea(), EInvalidOp);
    CHECK(TriangleState.HalfPerimeter == 6.0);
}

TEST_CASE_FIXTURE(FreshTriangle, "a negative radicand off the surface still fails")
{
    // Sides that are not a triangle at all: wrapped squares make one side far too long
    // for the other two, so the radicand is negative while the vertices are not collinear.
    SetVertices(0, 0, 46340, 0, 65536, 1);
    const std::string perimeter = ComputePerimeter();
    const double a = TriangleState.SideA, b = TriangleState.SideB, c = TriangleState.SideC;
    INFO("sides " << a << ' ' << b << ' ' << c << ", perimeter " << perimeter);
    REQUIRE((a > b + c || b > a + c || c > a + b));
    CHECK_THROWS_WITH_AS(ComputeArea(), "Invalid floating point operation", EInvalidOp);
    CHECK(TriangleState.HalfPerimeter == doctest::Approx((a + b + c) / 2));
}
