// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's entry: the command line (the report, the help, the version, the settings
// folder), then the application and its window, shown, and the event loop. Returns the
// program's exit status.
int RunProgram(int argc, char* argv[]);
