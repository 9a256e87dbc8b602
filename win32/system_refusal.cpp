// SPDX-License-Identifier: MIT
#include "system_refusal.h"

#include "utf16.h"

SystemRefusal::SystemRefusal()
    : std::runtime_error(SystemMessage(GetLastError()))
{
}

std::string SystemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text ? text : L"", length);
    LocalFree(text);
    // The system ends its texts with a line break, which a message box need not show.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    if (message.empty())
        return "System error " + std::to_string(error);
    return Utf8(message);
}
