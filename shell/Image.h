// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control with pointer events: the window's pictures, the hot areas of its
// picture buttons, the map and its marker. Without a picture it draws nothing, so what
// lies beneath shows through while the control still receives the mouse; a picture with
// no transparent pixel that covers the whole control hides what lies beneath, and Qt then
// paints nothing there.

#include <QAccessible>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <functional>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* Parent = nullptr);

    const QPixmap& Picture() const;
    void SetPicture(const QPixmap& Value);
    // The picture Read gives, read when the control is first shown or its Picture is
    // first asked for: a control that starts hidden (a hover look) costs nothing until then.
    void SetPictureWhenShown(std::function<QPixmap()> Read);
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
    // A key pressed while the control has the focus; true when the handler took it. Space
    // and Enter that no handler takes raise OnClick, as on a push button.
    std::function<bool(QObject* Sender, int Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
    // The control lost the keyboard focus.
    std::function<void(QObject* Sender)> OnExit;

    // ---- keyboard and screen readers ----
    // While the control has the keyboard focus it draws a dotted frame, light over dark so
    // that it shows on any picture, around Mark (in the control's pixels; an empty rectangle:
    // just inside the control's edges).
    void SetFocusMark(const QRect& Mark);
    // What a screen reader calls the control: a graphic by default; a push button has a
    // press action, which clicks it. Its name and description are the widget's accessible
    // name and description.
    QAccessible::Role AccessibleRole() const { return AccessibleRole_; }
    void SetAccessibleRole(QAccessible::Role Value) { AccessibleRole_ = Value; }
    // The click of a push button's press action or of Space and Enter.
    void Activate();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // OnMouseDown for a press, whether or not it is the second press of a double click.
    void RaiseMouseDown(QMouseEvent* Event);
    // Opaque while the picture covers the whole control with no transparent pixel.
    void UpdateOpacity();

    // Reads a picture still to be read (SetPictureWhenShown).
    void TakePendingPicture() const;

    mutable QPixmap Picture_;
    mutable std::function<QPixmap()> PendingPicture_;
    bool Stretch_ = false;
    bool ClickPending_ = false;  // a left press that a release over the control completes
    QRect FocusMark_;
    QAccessible::Role AccessibleRole_ = QAccessible::Graphic;
};
