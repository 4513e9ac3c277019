// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidePath.h"

#include <windows.h>

#include <climits>

// Converts in two passes, one to measure and one to fill; a failure in either gives an empty
// string.
std::wstring WidePath(const std::string& Utf8) {
    if (Utf8.empty() || Utf8.size() > INT_MAX) return {};
    const int Size = static_cast<int>(Utf8.size());
    // With the size passed explicitly, Length counts no terminating null, so the string is exactly
    // the text.
    const int Length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), Size, nullptr, 0);
    if (Length <= 0) return {};
    std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), Size, Wide.data(),
                            Length) != Length)
        return {};
    return Wide;
}
