// SPDX-License-Identifier: GPL-3.0-or-later
// The fair yardstick: a window of the program's size holding one label, so that it loads
// fontconfig and a font as every window with text does (an empty window loads neither).
#include <QLabel>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Label"));
    Window.setFixedSize(800, 480);
    auto* Label = new QLabel(QStringLiteral("Full moon: Friday, 21 January 2000, 05:40"), &Window);
    Label->move(16, 16);
    FirstPaint::TProbe Probe(&Window);
    Window.show();
    return QApplication::exec();
}
