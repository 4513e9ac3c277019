// SPDX-License-Identifier: GPL-3.0-or-later
// The restart timer's interval of the test programs selvane_short_restart and
// selvane_restart_20s: seconds instead of four hours, so that an end-to-end check sees the
// restart. Only those test programs link it; the shipped program keeps its four hours
// (app/RestartInterval.cpp).

#include "MainForm.h"

const int TForm1::RestartIntervalMs = SELVANE_TEST_RESTART_MS;
