// SPDX-License-Identifier: MIT
// The one failure of the triangle arithmetic: a square root of a negative operand.
#pragma once

#include <stdexcept>

class EInvalidOp : public std::runtime_error {
public:
    EInvalidOp() : std::runtime_error("Invalid floating point operation") { }
};
