// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's arguments as text, read before any application object exists. On Windows
// the char* arguments main() receives are in the system's ANSI code page, which cannot hold
// every name ("C:\Users\Ωmega" is lost); the wide command line the process was started with
// holds them all. Elsewhere the arguments are in the locale's encoding.

#include <QStringList>

QStringList ProgramArguments(int argc, char* argv[]);
