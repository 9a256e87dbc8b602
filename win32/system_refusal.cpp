// SPDX-License-Identifier: MIT
#include "system_refusal.h"

#include "utf16.h"

#include <new>

namespace {

// The error box's text for a refused call and the error code it left.
std::string RefusalText(const char* call, DWORD error)
{
    if (error == ERROR_SUCCESS)
        return std::string("The system refused ") + call + " and gave no reason";
    return SystemMessage(error);
}

}  // namespace

SystemRefusal::SystemRefusal(const char* call)
    : std::runtime_error(RefusalText(call, GetLastError()))
{
}

std::string FailureText(const std::exception& failure)
{
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return SystemMessage(ERROR_NOT_ENOUGH_MEMORY);
    return failure.what();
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
