// SPDX-License-Identifier: GPL-3.0-or-later
// The restart timer's interval of the test program selvane_short_restart: a few seconds
// instead of four hours, so that an end-to-end check sees the restart. Only that test
// program links it; the shipped program keeps its four hours (app/RestartInterval.cpp).

#include "MainForm.h"

const int TForm1::RestartIntervalMs = SELVANE_TEST_RESTART_MS;
