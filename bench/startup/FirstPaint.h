// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared part of the two start-up probes: the moment the window's first frame is on
// the screen, and the peak memory a second later, written to standard output as
//   painted <milliseconds since the process started>
//   vmhwm <kB>
// after which the probe ends. The driver (startup_compare.py) starts each probe many
// times and compares the two.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace FirstPaint {

// Milliseconds since the process was started by the kernel: the process's own start time
// (field 22 of /proc/self/stat, in clock ticks since boot) against CLOCK_BOOTTIME.
inline double MsSinceProcessStart() {
    QFile Stat(QStringLiteral("/proc/self/stat"));
    if (!Stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray Text = Stat.readAll();
    // The command name (field 2) may hold blanks: count fields after its closing bracket.
    const QList<QByteArray> Fields = Text.mid(Text.lastIndexOf(')') + 2).split(' ');
    const double StartTicks = Fields.value(19).toDouble();  // field 22
    timespec Now{};
    clock_gettime(CLOCK_BOOTTIME, &Now);
    const double TicksPerSecond = 100.0;  // USER_HZ on Linux
    return (Now.tv_sec + Now.tv_nsec / 1e9 - StartTicks / TicksPerSecond) * 1000.0;
}

inline long PeakResidentKb() {
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmHWM:")) return Line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Reports the first paint of Window's tree once the event loop is idle again (the frame
// has then been flushed to the screen), then the peak memory a second later, and quits.
class TProbe : public QObject {
public:
    explicit TProbe(QWidget* Window) : Window_(Window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (!Painted_ && Event->type() == QEvent::Paint && Watched->isWidgetType() &&
            static_cast<QWidget*>(Watched)->window() == Window_) {
            Painted_ = true;
            QTimer::singleShot(0, this, [] {
                std::printf("painted %.1f\n", MsSinceProcessStart());
                std::fflush(stdout);
                QTimer::singleShot(1000, qApp, [] {
                    std::printf("vmhwm %ld\n", PeakResidentKb());
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            });
        }
        return false;
    }

private:
    QWidget* Window_;
    bool Painted_ = false;
};

}  // namespace FirstPaint
