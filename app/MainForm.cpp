#include "MainForm.h"

TForm1::TForm1(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Selvane 3.3"));
    setFixedSize(800, 480);
}
