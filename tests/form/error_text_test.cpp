// SPDX-License-Identifier: MIT
#include "error_text.h"

#include <doctest/doctest.h>

// Pins down the texts of the error box: its caption, the title derived from a program's file name,
// and the final period added to a message. Each table row pairs an input with the exact text
// expected.
TEST_CASE("the error box's caption is the program's title")
{
    // Every front end's box says this, literally: a front end that made its own would differ.
    CHECK(ErrorBoxCaption() == "Triangletool");
    // The rows expect the folder and only the last extension to go, the first letter to stay as it
    // is and later ones to become lower case. A leading dot starts no extension.
    const struct {
        const char* file;
        const char* title;
    } rows[] = {
        {"Triangletool.exe", "Triangletool"},
        {"C:\\Program Files\\Triangle\\TRIANGLETOOL.EXE", "Triangletool"},
        {"/usr/bin/triangletool", "triangletool"},
        {"Project1.exe", "Project1"},
        {"archive.tar.gz", "archive.tar"},
        {"NoExtension", "Noextension"},
        {".hidden", ".hidden"},
    };
    for (const auto& row : rows)
        CHECK_MESSAGE(ApplicationTitle(row.file) == row.title, row.file);
}

TEST_CASE("the box adds a final period unless the message ends in one or in a character before it")
{
    // The last UTF-8 byte of "Ошибка" is 0xB0, which sorts after "." only when compared as
    // unsigned.
    const struct {
        const char* message;
        const char* shown;
    } rows[] = {
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},  // "!" sorts before "."
        {"a-", "a-"},
        {"a/", "a/."},  // "/" sorts after "."
        {"Ошибка", "Ошибка."},
        {"", "."},
    };
    for (const auto& row : rows)
        CHECK_MESSAGE(ErrorBoxText(row.message) == row.shown, row.message);
}
