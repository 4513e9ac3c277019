// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramEntry.h"

// Hands the command line to RunProgram and returns its status.
int main(int argc, char* argv[]) { return RunProgram(argc, argv); }
