// SPDX-License-Identifier: MIT
// The one triangle of the program and what can be asked about it.
//
// TriangleState is a single record for the whole run, zero at start and never reset:
// mouse presses write the vertices, the perimeter and area commands write the cached
// sides and the half perimeter. Every intermediate is carried in the 64-bit-significand
// Extended type and rounded to double only where it is stored, so results agree to the
// last printed digit on every platform. Texts are UTF-8.
#pragma once

#include "extended.h"
#include "invalid_operation.h"

#include <cstdint>
#include <string>
#include <string_view>

struct TTriangleState {
    std::int32_t X1 = 0;
    std::int32_t X2 = 0;
    std::int32_t X3 = 0;
    std::int32_t Y1 = 0;
    std::int32_t Y2 = 0;
    std::int32_t Y3 = 0;
    double HalfPerimeter = 0;
    double SideA = 0;  // vertex 1 to vertex 2
    double SideB = 0;  // vertex 2 to vertex 3
    double SideC = 0;  // vertex 1 to vertex 3
};

extern TTriangleState TriangleState;

// Mouse button codes as the window delivers them.
enum TMouseButton : int { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// Left, right and middle set vertices 1, 2 and 3; any other code changes nothing.
void SetVertex(int button, std::int32_t x, std::int32_t y);

// Recomputes and stores the three sides; returns the perimeter as text.
// Throws EInvalidOp if a squared distance wrapped negative (far off the surface only).
std::string ComputePerimeter();

// Recomputes the sides from the current vertices, stores them and the half perimeter,
// and returns the area by Heron's formula as text; a triangle whose vertices lie on one
// line has area "0". Throws EInvalidOp if the radicand still comes out negative.
std::string ComputeArea();

std::string FormatNumber(const Extended& value);

// "x,y" of vertex 1, 2 or 3; throws std::out_of_range for any other index.
std::string VertexLabel(int vertex);
// "x,y" of a point, as a vertex's label writes it.
std::string PointLabel(std::int32_t x, std::int32_t y);

// The separator FormatNumber writes, "." until start-up sets the user's one.
void SetDecimalSeparator(std::string_view separator);
