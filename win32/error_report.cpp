// SPDX-License-Identifier: MIT
#include "error_report.h"

#include "utf16.h"

#include "error_text.h"

void ShowError(HWND owner, const std::string& message)
{
    MessageBoxW(owner, Utf16(ErrorBoxText(message)).c_str(), Utf16(ErrorBoxCaption()).c_str(), MB_OK | MB_ICONERROR);
}
