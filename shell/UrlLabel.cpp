// SPDX-License-Identifier: GPL-3.0-or-later
#include "UrlLabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QUrl>

namespace {

// Whether Url is an address that a browser or mail program opens. Anything else (files,
// relative paths, plain words, other schemes) could run a program and is refused.
bool IsWebOrMailAddress(const QUrl& Url) {
    if (!Url.isValid()) return false;
    const QString Scheme = Url.scheme();
    if (Scheme == u"http" || Scheme == u"https") return !Url.host().isEmpty();
    if (Scheme == u"mailto") return !Url.path().isEmpty();
    return false;
}

}  // namespace

TUrlLabel::TUrlLabel(QWidget* Parent) : QLabel(Parent), Menu_(new QMenu(this)) {
    setCursor(Qt::PointingHandCursor);
    SetFontColor(QColor(0, 0, 255));
    QFont Underlined = font();
    Underlined.setUnderline(true);
    setFont(Underlined);
    QAction* Copy = Menu_->addAction(QStringLiteral("Copy"));
    QObject::connect(Copy, &QAction::triggered, this, [this] { CopyItemClick(); });
}

QColor TUrlLabel::FontColor() const { return palette().color(foregroundRole()); }

void TUrlLabel::SetFontColor(const QColor& Value) {
    QPalette P = palette();
    P.setColor(foregroundRole(), Value);
    setPalette(P);
}

QUrl TUrlLabel::Target() const {
    const QString Text = URL_.trimmed().isEmpty() ? text() : URL_;
    const QUrl Url(Text.trimmed());
    return IsWebOrMailAddress(Url) ? Url : QUrl();
}

void TUrlLabel::Click() {
    if (OnClick) OnClick(this);
    const QUrl Url = Target();
    if (!Url.isEmpty()) QDesktopServices::openUrl(Url);
}

void TUrlLabel::CopyItemClick() { QGuiApplication::clipboard()->setText(text()); }

void TUrlLabel::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) ClickPending_ = true;
    Press(Event);
}

// The second press of a double click changes the colour but starts no second click, so a
// double click opens the target once.
void TUrlLabel::mouseDoubleClickEvent(QMouseEvent* Event) { Press(Event); }

void TUrlLabel::Press(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && !Pressed_) {
        SavedFontColor_ = FontColor();
        SetFontColor(ActiveColor_);
        Pressed_ = true;
    }
    const QPoint P = Event->position().toPoint();
    if (OnMouseDown) OnMouseDown(this, Event->button(), Event->modifiers(), P.x(), P.y());
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton) {
        // The click comes before the release handling, as a push button's does.
        if (ClickPending_ && rect().contains(P)) Click();
        if (Pressed_) SetFontColor(SavedFontColor_);
        Pressed_ = false;
        ClickPending_ = false;
    }
    if (OnMouseUp) OnMouseUp(this, Event->button(), Event->modifiers(), P.x(), P.y());
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent* Event) { Menu_->popup(Event->globalPos()); }
