// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs Then once, when the event loop is back after Watched's first paint: the frame is
// then on the screen. A window's own paint event cannot tell, as a picture filling the
// window paints all of it.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

class TAfterFirstPaint : public QObject {
public:
    TAfterFirstPaint(QObject* Watched, std::function<void()> Then)
        : QObject(Watched), Then_(std::move(Then)) {
        Watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && Then_) {
            Watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> Then = std::move(Then_);
                Then_ = nullptr;
                Then();
            });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> Then_;
};
