// SPDX-License-Identifier: MIT
#include "error_text.h"

std::string ApplicationTitle(std::string_view programFile)
{
    if (const std::size_t slash = programFile.find_last_of("/\\"); slash != std::string_view::npos)
        programFile.remove_prefix(slash + 1);
    if (const std::size_t dot = programFile.rfind('.'); dot != std::string_view::npos && dot > 0)
        programFile = programFile.substr(0, dot);
    std::string title(programFile);
    // Byte by byte, and only ASCII letters: the C library's tolower follows the locale.
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z')
            title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}

std::string ErrorBoxCaption()
{
    return ApplicationTitle(kProgramFile);
}

std::string ErrorBoxText(std::string_view message)
{
    // A UTF-8 text's last byte sorts after "." whenever its last character does.
    std::string text(message);
    if (text.empty() || static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}
