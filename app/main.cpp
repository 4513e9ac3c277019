#include <QApplication>

#include "MainForm.h"

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Selvane 3.3"));
    // The window's close ends the program (FormClose); a hidden window or a closed message
    // box does not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Visible by its design: shown when its creation ends, also when it starts minimized
    // (the start-up tick hides it).
    TForm1 Form;
    Form.show();
    return QApplication::exec();
}
