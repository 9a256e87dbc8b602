// SPDX-License-Identifier: MIT
// Where no display can be reached, Qt prints its platform plugin's advice to reinstall
// the program and aborts with a core dump. While the application object starts, this
// guard holds Qt's messages back; a fatal one ends the program with one line that names
// the display problem and exit status 1. Once the application has started, the held
// messages go out as they would have, and Qt's own handling is back.
#pragma once

#include <string>

class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

    // The line for a platform that could not start, by the environment's display names.
    static std::string Problem(const char* display, const char* waylandDisplay);
};
