// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control with pointer events: the window's pictures, the hot areas of its
// picture buttons, the map and its marker. Without a picture it draws nothing, so what
// lies beneath shows through while the control still receives the mouse.

#include <QPixmap>
#include <QWidget>
#include <functional>

class TImage : public QWidget {
public:
    explicit TImage(QWidget* Parent = nullptr);

    const QPixmap& Picture() const { return Picture_; }
    void SetPicture(const QPixmap& Value);
    // Stretched, the picture fills the control; otherwise it is drawn at its own size from
    // the top left corner and cut at the control's edges.
    bool Stretch() const { return Stretch_; }
    void SetStretch(bool Value);

    // A click is a left press on the control and the release of that button over it,
    // raised before the release's OnMouseUp. The second press of a double click is a
    // press (OnMouseDown) but starts no click. X, Y are pixels in the control.
    std::function<void(QObject* Sender)> OnClick;
    std::function<void(QObject*Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                       int Y)>
        OnMouseDown, OnMouseUp;
    // Raised for every pointer movement over the control, buttons held or not.
    std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    // OnMouseDown for a press, whether or not it is the second press of a double click.
    void RaiseMouseDown(QMouseEvent* Event);

    QPixmap Picture_;
    bool Stretch_ = false;
    bool ClickPending_ = false;  // a left press that a release over the control completes
};
