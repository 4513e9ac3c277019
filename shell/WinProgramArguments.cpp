// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "ProgramArguments.h"

QStringList ProgramArguments(int argc, char* argv[]) {
    // The wide command line split as the C runtime splits it into argv (quotes and
    // backslashes by the same rules), so that both agree on what an argument is.
    int Count = 0;
    if (LPWSTR* Wide = CommandLineToArgvW(GetCommandLineW(), &Count)) {
        QStringList Arguments;
        for (int I = 0; I < Count; ++I) Arguments << QString::fromWCharArray(Wide[I]);
        LocalFree(Wide);
        if (!Arguments.isEmpty()) return Arguments;
    }
    QStringList Arguments;
    for (int I = 0; I < argc; ++I) Arguments << QString::fromLocal8Bit(argv[I]);
    return Arguments;
}
