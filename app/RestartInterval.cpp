// SPDX-License-Identifier: GPL-3.0-or-later
// The interval of the four-hour restart. It stands alone in its own library, linked after
// the window's: a test program that defines its own (a shorter one) is linked with that
// instead, since a library member is taken only for a name still undefined.

#include "MainForm.h"

const int TForm1::RestartIntervalMs = 4 * 60 * 60 * 1000;
