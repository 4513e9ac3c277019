// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A repeating timer with the toolkit behaviour the window's handlers rely on: switching
// it on while it is on, or giving it the interval it already has, keeps its running
// period; switching it on from off or changing its interval starts a new full period.
// (QTimer restarts on every start() and setInterval(), even with the same value.)

#include <QObject>
#include <QTimer>
#include <functional>

class TTimer : public QObject {
public:
    // Design defaults: on, 1000 ms. The timer runs while it is on and its interval is
    // above zero.
    explicit TTimer(QObject* Owner = nullptr);

    bool Enabled() const { return Enabled_; }
    void SetEnabled(bool Value);
    int Interval() const { return Interval_; }  // milliseconds
    void SetInterval(int Value);

    // Raised on every tick; a handler may change Enabled and Interval.
    std::function<void(QObject* Sender)> OnTimer;

private:
    void UpdateTimer();

    bool Enabled_ = true;
    int Interval_ = 1000;
    QTimer Timer_;
};
