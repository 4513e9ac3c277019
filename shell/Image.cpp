// SPDX-License-Identifier: GPL-3.0-or-later
#include "Image.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ImageAccessible.h"

TImage::TImage(QWidget* Parent) : QWidget(Parent) {
    // Hot areas react to the pointer passing over them, not only while a button is held.
    setMouseTracking(true);
    ImageAccessible::Install();
}

void TImage::SetFocusMark(const QRect& Mark) {
    FocusMark_ = Mark;
    if (hasFocus()) update();
}

void TImage::Activate() {
    if (OnClick) OnClick(this);
}

const QPixmap& TImage::Picture() const {
    TakePendingPicture();
    return Picture_;
}

void TImage::SetPicture(const QPixmap& Value) {
    PendingPicture_ = nullptr;
    Picture_ = Value;
    UpdateOpacity();
    update();
}

// A picture without transparent pixels that fills the control is opaque: Qt then paints
// nothing beneath it, and moves it by copying its pixels instead of repainting the control
// and what it uncovered. The map's marker pieces move ten times a second, and this keeps the
// shown window's idle CPU low.
void TImage::UpdateOpacity() {
    const QSizeF Size = Picture_.deviceIndependentSize();
    const bool Fills = Stretch_ || (Size.width() >= width() && Size.height() >= height());
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !Picture_.isNull() && !Picture_.hasAlphaChannel() && Fills);
}

void TImage::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    UpdateOpacity();
}

void TImage::SetPictureWhenShown(std::function<QPixmap()> Read) {
    PendingPicture_ = std::move(Read);
    if (!isVisible()) return;
    TakePendingPicture();
    UpdateOpacity();
    update();
}

void TImage::TakePendingPicture() const {
    if (!PendingPicture_) return;
    const std::function<QPixmap()> Read = std::move(PendingPicture_);
    PendingPicture_ = nullptr;
    Picture_ = Read();
}

void TImage::showEvent(QShowEvent* Event) {
    TakePendingPicture();
    UpdateOpacity();  // of a picture read just now, or by Picture() while hidden
    QWidget::showEvent(Event);
}

void TImage::SetStretch(bool Value) {
    if (Value == Stretch_) return;
    Stretch_ = Value;
    UpdateOpacity();
    update();
}

void TImage::paintEvent(QPaintEvent* Event) {
    const bool Focused = hasFocus();
    if (Picture_.isNull() && !Focused) return;
    QPainter Painter(this);
    const bool OwnSize = Picture_.size() == size() && Picture_.devicePixelRatio() == 1;
    if (Stretch_ && !OwnSize) {
        Painter.drawPixmap(rect(), Picture_);
    } else if (!Picture_.isNull()) {
        // Piece by piece of the region to paint: each piece is a rectangular clip, which the
        // raster engine copies at once; the whole region, where controls lie over the
        // picture, would have it blend line by line on a pool of eight threads.
        for (const QRect& Piece : Event->region()) {
            Painter.setClipRect(Piece);
            Painter.drawPixmap(Piece.topLeft(), Picture_, Piece);
        }
        Painter.setClipping(false);
    }
    if (!Focused) return;
    // A dark frame with a light dotted one on it: visible over light and dark pictures alike.
    const QRect Mark = FocusMark_.isEmpty() ? rect().adjusted(1, 1, -2, -2) : FocusMark_;
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.drawRect(Mark);
    Painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    Painter.drawRect(Mark);
}

void TImage::RaiseMouseDown(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    if (OnMouseDown) OnMouseDown(this, Event->button(), Event->modifiers(), P.x(), P.y());
}

void TImage::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) ClickPending_ = true;
    RaiseMouseDown(Event);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* Event) { RaiseMouseDown(Event); }

void TImage::mouseReleaseEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton && ClickPending_) {
        ClickPending_ = false;
        if (rect().contains(P) && OnClick) OnClick(this);
    }
    if (OnMouseUp) OnMouseUp(this, Event->button(), Event->modifiers(), P.x(), P.y());
}

void TImage::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    if (OnMouseMove) OnMouseMove(this, Event->modifiers(), P.x(), P.y());
}

void TImage::keyPressEvent(QKeyEvent* Event) {
    if (OnKeyDown && OnKeyDown(this, Event->key(), Event->modifiers())) {
        Event->accept();
        return;
    }
    const int Key = Event->key();
    const bool Activates = Key == Qt::Key_Space || Key == Qt::Key_Return || Key == Qt::Key_Enter;
    if (Activates && OnClick && !Event->isAutoRepeat()) {
        Event->accept();
        Activate();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TImage::focusInEvent(QFocusEvent* Event) {
    update();
    QWidget::focusInEvent(Event);
}

void TImage::focusOutEvent(QFocusEvent* Event) {
    update();
    if (OnExit) OnExit(this);
    QWidget::focusOutEvent(Event);
}
