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
    explicit TCloseOnceDrawn(QWindow* Window) : QObject(Window), Window_(Window) {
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
            if (!Pending_ && (!Window_->isVisible() || !Window_->isExposed())) return false;
            Event->ignore();
            if (!Pending_) {
                Pending_ = true;
                Window_->requestUpdate();
                NoAnswer_.start();
            }
            return true;
        }
        // The update is left to the widget: closed, it draws nothing; kept open (a close it
        // refused), it draws as it would have.
        if (Event->type() == QEvent::UpdateRequest && Pending_) CloseNow();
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
        if (Alive) Closing_ = false;
    }

    QWindow* Window_;
    QTimer NoAnswer_;
    bool Pending_ = false;
    bool Closing_ = false;
};

}  // namespace

bool ClosesOnlyOnceDrawn() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CloseOnlyOnceDrawn(QWidget& Window) {
    if (QWindow* Handle = Window.windowHandle()) new TCloseOnceDrawn(Handle);
}
