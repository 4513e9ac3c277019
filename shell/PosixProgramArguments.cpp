// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramArguments.h"

// Decodes argv in order, program name included; an argc of zero gives an empty list.
QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList Arguments;
    for (int I = 0; I < argc; ++I) Arguments << QString::fromLocal8Bit(argv[I]);
    return Arguments;
}
