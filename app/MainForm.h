#pragma once
#include <QWidget>

// The program's one window: a fixed 800 x 480 form.
class TForm1 : public QWidget {
public:
    explicit TForm1(QWidget* Parent = nullptr);
};
