// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text output of a program built as a GUI program. On Windows such a program starts
// without a console of its own, so a double click opens no console window; started from a
// terminal, its help, version and report must still reach that terminal.

#include <QIODevice>
#include <cstdio>
#include <memory>

namespace Console {

// Connects stdout and stderr to the console of the process that started this one, where
// they are not already a file or a pipe, and when that process has a console. Called
// before any output; later calls do nothing. Does nothing where programs always inherit
// their terminal.
void AttachToParent();

// Standard output or error (File) as an open device to write text to, UTF-8 as QTextStream
// writes it. Where File is a Windows console the text reaches it as UTF-16 (WriteConsoleW):
// the C runtime passes what it writes there through two code pages, its own and the
// console's, and "°" would come out as "Â°". Anywhere else it is the C stream itself.
std::unique_ptr<QIODevice> TextDevice(FILE* File);

}  // namespace Console
