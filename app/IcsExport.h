// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// selvane --ics: the model's iCalendar file of the true phase instants (PhaseCalendar.h)
// for the months the options name, written to standard output or, whole or not at all, to
// the file --output names. No widgets; reads no settings.

#include <QIODevice>
#include <QTextStream>

#include "CommandLine.h"

namespace IcsExport {

// Writes the file; returns the exit status (0, or 1 with one line on Err where the file
// cannot be written or a month lies outside the library's years).
int Run(const CommandLine::TIcsOptions& Options, QIODevice& StandardOutput, QTextStream& Err);

}  // namespace IcsExport
