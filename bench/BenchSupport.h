// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmark programs of the widgets and the window share.

#include <QApplication>
#include <cstdlib>
#include <ctime>
#include <string>

namespace BenchSupport {

// Widgets need an application object; the benchmarks never show one. The first call makes
// it, offscreen and in UT, with Name as the program's name; later calls do nothing.
inline void EnsureApplication(const char* Name) {
    if (QApplication::instance()) return;
    static int Argc = 1;
    static std::string Program = Name;  // QApplication keeps argv for its whole life
    static char* Argv[] = {Program.data(), nullptr};
    setenv("TZ", "UTC", 1);
    tzset();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication App(Argc, Argv);
}

}  // namespace BenchSupport
