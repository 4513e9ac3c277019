// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"

TTimer::TTimer(QObject* Owner) : QObject(Owner) {
    Timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Timer_, &QTimer::timeout, this, [this] {
        if (OnTimer) OnTimer(this);
    });
    UpdateTimer();
}

void TTimer::SetEnabled(bool Value) {
    if (Value == Enabled_) return;
    Enabled_ = Value;
    UpdateTimer();
}

void TTimer::SetInterval(int Value) {
    if (Value == Interval_) return;
    Interval_ = Value;
    UpdateTimer();
}

// Called only on a real change: start() begins a full period with the current interval.
void TTimer::UpdateTimer() {
    if (Enabled_ && Interval_ > 0)
        Timer_.start(Interval_);
    else
        Timer_.stop();
}
