// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

// The widget style the window is laid out for. On Windows that is Fusion, Qt's own style
// that Linux shows too, with the selection of a list drawn alike with the focus and without:
// the native style draws the year list narrower, clipping it, and its selections faint. A style
// asked for on the command line (-style) or in QT_STYLE_OVERRIDE stays. Elsewhere the platform's
// choice stays. Called once the application object exists, with the program's arguments as it was
// started.
void UseProgramStyle(const QStringList& Arguments);
