// SPDX-License-Identifier: MIT
#include "handler_runner.h"

#include "boost_math_errors.h"
#include "error_text.h"

#include <boost/math/special_functions/trunc.hpp>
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

TEST_CASE("an error inside Boost's arithmetic reaches the report as the model's arithmetic failure")
{
    // A rounding error: a value that an int cannot hold. Boost formats no message for
    // it; the user gets the one error text of the model's arithmetic.
    std::string reported;
    RunHandler([&](const std::string& message) { reported = message; }, [] { (void)boost::math::itrunc(1e300); });
    CHECK(reported == "Invalid floating point operation");
    CHECK(ErrorBoxText(reported) == "Invalid floating point operation.");
}
