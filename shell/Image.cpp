// SPDX-License-Identifier: GPL-3.0-or-later
#include "Image.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* Parent) : QWidget(Parent) {
    // Hot areas react to the pointer passing over them, not only while a button is held.
    setMouseTracking(true);
}

void TImage::SetPicture(const QPixmap& Value) {
    Picture_ = Value;
    update();
}

void TImage::SetStretch(bool Value) {
    if (Value == Stretch_) return;
    Stretch_ = Value;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (Picture_.isNull()) return;
    QPainter Painter(this);
    if (Stretch_)
        Painter.drawPixmap(rect(), Picture_);
    else
        Painter.drawPixmap(0, 0, Picture_);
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
