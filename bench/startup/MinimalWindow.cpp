// The yardstick: the smallest Qt Widgets program with a window of the program's size.
#include "FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Minimal"));
    Window.setFixedSize(800, 480);
    FirstPaint::TProbe Probe(&Window);
    Window.show();
    return QApplication::exec();
}
