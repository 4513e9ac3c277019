// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text label that looks and acts like a hyperlink: a left click opens its target with
// the desktop's program for it, a right click offers "Copy", which copies the caption.
// Only web (http, https) and e-mail (mailto) targets are ever handed to the desktop: a
// label's text never starts a program or opens a file.

#include <QColor>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <functional>

class QMenu;

class TUrlLabel : public QLabel {
public:
    // Blue underlined text with a hand cursor; ActiveColor purple.
    explicit TUrlLabel(QWidget* Parent = nullptr);

    // The target of a click; when it is blank the caption is the target.
    const QString& URL() const { return URL_; }
    void SetURL(const QString& Value) { URL_ = Value; }
    // The font colour while the left button is held down on the label.
    const QColor& ActiveColor() const { return ActiveColor_; }
    void SetActiveColor(const QColor& Value) { ActiveColor_ = Value; }
    // The colour the caption is drawn in.
    QColor FontColor() const;
    void SetFontColor(const QColor& Value);

    // What a click hands to the desktop: URL when it is not blank, else the caption, as a
    // web or e-mail address; empty when that text is blank or any other kind of target.
    QUrl Target() const;

    // Raised first on a click, before the target opens.
    std::function<void(QObject* Sender)> OnClick;
    std::function<void(QObject*Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                       int Y)>
        OnMouseDown, OnMouseUp;

    // A click: OnClick, then the target opens (through QDesktopServices::openUrl).
    void Click();
    // The "Copy" item: the caption (not URL) goes to the clipboard.
    void CopyItemClick();
    QMenu* CopyMenu() const { return Menu_; }

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void Press(QMouseEvent* Event);

    QString URL_;
    QColor SavedFontColor_;  // holds a value only between a left press and its release
    QColor ActiveColor_{128, 0, 128};
    bool Pressed_ = false;       // the left button is held down on the label
    bool ClickPending_ = false;  // a left press that a release over the label completes
    QMenu* Menu_;
};
