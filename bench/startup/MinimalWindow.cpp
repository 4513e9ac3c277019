// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: the smallest Qt Widgets program with a window of the program's size. With
// the argument --stay it keeps running without the probe, for the CPU comparison
// (bench/cpu/cpu_compare.py).
#include <cstring>
#include <memory>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Minimal"));
    Window.setFixedSize(800, 480);
    std::unique_ptr<FirstPaint::TProbe> Probe;
    if (argc < 2 || std::strcmp(argv[1], "--stay") != 0)
        Probe = std::make_unique<FirstPaint::TProbe>(&Window);
    Window.show();
    return QApplication::exec();
}
