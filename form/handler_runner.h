// SPDX-License-Identifier: MIT
// The application's default error handler, for every front end: each event handler
// runs inside RunHandler, which catches whatever leaves it, so that nothing unwinds
// into a toolkit's frames or a message loop, and hands its message to report, the
// front end's error box; then the event loop goes on. What is not a std::exception is
// reported as kUnknownException.
#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

inline constexpr const char* kUnknownException = "Unknown exception";

// Report takes the message; only a callable report makes this the overload chosen, so
// that a front end's RunHandler(window, handler) stays its own. (No concepts: Qt's moc
// reads this header and cannot parse them.)
template <class Report, class Handler, std::enable_if_t<std::is_invocable_v<Report&, const std::string&>, int> = 0>
void RunHandler(Report&& report, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        report(std::string(e.what()));
    } catch (...) {
        report(std::string(kUnknownException));
    }
}
