// SPDX-License-Identifier: MIT
// The texts of the application's error box, the same in every front end: its caption
// and its message. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

// The program's file as its Windows edition names it. The caption is the application's
// title, which the program does not set, so it comes from this name: one caption on
// every platform, whatever a package names the file there.
inline constexpr std::string_view kProgramFile = "Triangletool.exe";

// A program file's name without directory and extension, every letter after the first
// in lower case.
std::string ApplicationTitle(std::string_view programFile);

// The error box's caption: ApplicationTitle(kProgramFile).
std::string ErrorBoxCaption();

// The message, with "." appended unless it already ends in "." or a character that
// sorts before it.
std::string ErrorBoxText(std::string_view message);
