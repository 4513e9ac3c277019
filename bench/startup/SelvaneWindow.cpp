// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window started as main.cpp starts it, with the first-paint probe. Run it
// in a folder holding a settings file, so that no message box comes first.
#include "FirstPaint.h"
#include "MainForm.h"

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Selvane 3.3"));
    QApplication::setQuitOnLastWindowClosed(false);
    TForm1 Form;
    FirstPaint::TProbe Probe(&Form);
    Form.show();
    return QApplication::exec();
}
