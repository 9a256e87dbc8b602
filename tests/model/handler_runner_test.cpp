// SPDX-License-Identifier: MIT
#include "handler_runner.h"

#include <doctest/doctest.h>

#include <stdexcept>
#include <string>
#include <vector>

TEST_CASE("a handler's failure is reported by its message, anything else thrown as the unknown exception")
{
    std::vector<std::string> reported;
    const auto Report = [&](const std::string& message) { reported.push_back(message); };
    bool ran = false;
    RunHandler(Report, [&] { ran = true; });
    CHECK(ran);
    CHECK(reported.empty());
    RunHandler(Report, [] { throw std::runtime_error("Invalid floating point operation"); });
    RunHandler(Report, [] { throw 42; });
    const std::vector<std::string> expected{"Invalid floating point operation", "Unknown exception"};
    CHECK(reported == expected);
}
