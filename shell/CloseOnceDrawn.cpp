// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseOnceDrawn.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window's own events, so it sees each close before the widget does. It is the
// window's child and goes with it.
class TCloseOnceDrawn final : public QObject {
public:
    TCloseOnceDrawn(QWidget* Widget, QWindow* Window)
        : QObject(Window), Widget_(Widget), Window_(Window) {
        // A compositor that stops answering (a window it no longer draws) delays no close
        // for long.
        NoAnswer_.setSingleShot(true);
        NoAnswer_.setInterval(200);
        connect(&NoAnswer_, &QTimer::timeout, this, &TCloseOnceDrawn::CloseNow);
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched != Window_) return false;
        if (Event->type() == QEvent::Close && !Closing_) {
            // A window not shown has no frame in flight.
            if (!Pending_ && (!Widget_ || !Window_->isVisible() || !Window_->isExposed()))
                return false;
            Event->ignore();
            if (!Pending_) {
                Pending_ = true;
                // What is left to draw is drawn now, and nothing after: no frame the window
                // sends can come after the one whose answer the update waits for.
                Widget_->repaint();
                Widget_->setUpdatesEnabled(false);
                // Qt hands over one update per answered frame, queued when the answer comes,
                // so the first may be that of a frame answered before this one was sent: the
                // second is the one after the last frame's answer.
                UpdatesToWait_ = 2;
                Window_->requestUpdate();
                NoAnswer_.start();
            }
            return true;
        }
        // The update itself is left to the widget.
        if (Event->type() == QEvent::UpdateRequest && Pending_) {
            if (--UpdatesToWait_ > 0)
                Window_->requestUpdate();
            else
                CloseNow();
        }
        return false;
    }

private:
    void CloseNow() {
        if (!Pending_) return;
        Pending_ = false;
        NoAnswer_.stop();
        const QPointer<TCloseOnceDrawn> Alive(this);
        Closing_ = true;
        Window_->close();
        if (!Alive) return;
        Closing_ = false;
        // Closed, it draws nothing; kept open (a close it refused), it draws again.
        if (Widget_) Widget_->setUpdatesEnabled(true);
    }

    QPointer<QWidget> Widget_;
    QWindow* Window_;
    QTimer NoAnswer_;
    int UpdatesToWait_ = 0;
    bool Pending_ = false;
    bool Closing_ = false;
};

}  // namespace

bool ClosesOnlyOnceDrawn() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CloseOnlyOnceDrawn(QWidget& Window) {
    if (QWindow* Handle = Window.windowHandle()) new TCloseOnceDrawn(&Window, Handle);
}
