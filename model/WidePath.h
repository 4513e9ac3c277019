// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: the program's paths are UTF-8 inside; the wide-character (UTF-16) form is
// what the Windows file functions take, so that any name (a folder called "Ω") opens.

#include <string>

// Empty for text that is not UTF-8 (or empty): no file has that name.
std::wstring WidePath(const std::string& Utf8);
