// SPDX-License-Identifier: GPL-3.0-or-later
// The window's whole handler chains, each against one fresh day's astronomy: the real TForm1,
// built offscreen in a temporary folder with a settings file and a fixed clock, started (the
// first tick of its blink timer), and then driven as a user's actions drive it: a month picked
// in the month list, a day clicked in the calendar, a step to the next day with the arrow
// key, a click on the world map and a zone picked in the zone list. Every iteration meets a
// day and place that none of the window's caches hold, except where the action itself keeps
// them (a zone change keeps the day and the place).
//
//   window_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// Compare each chain's median with BM_FreshDay's: the goals are at most 1.5 times one fresh
// day for the four chains and at most half of it for the step to the next day.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "BenchSupport.h"
#include "DateUtils.h"
#include "Dialogs.h"
#include "MainForm.h"
#include "OneDaysData.h"
#include "TrayIcon.h"
#include "VXCal.h"

namespace {

// Saturday 1 January 2000 at 12:00, as the window's tests take "today".
const TDateTime Today = DateUtils::EncodeDate(2000, 1, 1) + 0.5;

void EnsureApplication() {
    if (QApplication::instance()) return;
    BenchSupport::EnsureApplication("window_bench");
    QApplication::setQuitOnLastWindowClosed(false);
}

// A started window in a folder of its own with the design settings (59 N 18 E, zone +1 with
// summer time: an offset of two hours).
class TStartedWindow {
public:
    TStartedWindow() {
        EnsureApplication();
        OldDir_ = QDir::currentPath();
        QDir::setCurrent(Dir_.path());
        QFile File(QStringLiteral("svpref.ini"));
        if (File.open(QIODevice::WriteOnly))
            File.write("59\r\n-18\r\n1\r\n13\r\n1\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n");
        File.close();
        SetShowMessageHook([](const QString&) {});
        SetTrayAvailableHook([] { return true; });
        DateUtils::SetClock([] { return Today; });
        Form_ = std::make_unique<TForm1>();
        Form_->show();
        QCoreApplication::processEvents();
        Form_->Timer4Timer();  // start-up done
    }
    ~TStartedWindow() {
        Form_.reset();
        SetTrayAvailableHook({});
        SetShowMessageHook({});
        DateUtils::SetClock({});
        QDir::setCurrent(OldDir_);
    }
    TStartedWindow(const TStartedWindow&) = delete;
    TStartedWindow& operator=(const TStartedWindow&) = delete;

    TForm1& Form() { return *Form_; }
    TVXCalendar& Calendar() { return *Form_->Calendar(); }
    QListWidget* List(const char* Name) {
        return Form_->findChild<QListWidget*>(QString::fromLatin1(Name));
    }
    // A user's pick in a list: its current row changes, which runs the list's handler.
    void Pick(const char* Name, int Row) { List(Name)->setCurrentRow(Row); }
    // A left click in the middle of the calendar's cell of Day.
    void ClickDay(int Day) {
        TVXCalendar& C = Calendar();
        for (int Row = 1; Row <= 6; ++Row)
            for (int Col = 0; Col < 7; ++Col)
                if (C.CellText(Col, Row) == QString::number(Day)) {
                    const TRect R = C.CellRect(Col, Row);
                    QTest::mouseClick(&C, Qt::LeftButton, Qt::NoModifier,
                                      QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2));
                    return;
                }
    }

private:
    QTemporaryDir Dir_;
    QString OldDir_;
    std::unique_ptr<TForm1> Form_;
};

// One fresh day's figures: a new day on every iteration.
void BM_FreshDay(benchmark::State& State) {
    TDateTime Date = DateUtils::EncodeDate(2000, 3, 10) + 0.5;
    for (auto _ : State) {
        OneDaysData::Compute(Date, {59.331f, -18.001f}, DayModel::TUtcOffset{2},
                             [](auto Value) { benchmark::DoNotOptimize(Value); });
        Date += 1;
    }
}
BENCHMARK(BM_FreshDay)->Unit(benchmark::kMicrosecond);

// A month picked in the month list: all twelve in turn, so each comes back only after the
// days of the eleven others have pushed it out of the caches.
void BM_MonthChange(benchmark::State& State) {
    TStartedWindow W;
    W.ClickDay(10);
    int Row = 0;
    for (auto _ : State) {
        Row = (Row + 1) % 12;
        W.Pick("ListBox2", Row);
    }
    benchmark::DoNotOptimize(W.Calendar().MoonIllumination());
}
BENCHMARK(BM_MonthChange)->Unit(benchmark::kMicrosecond);

// A day clicked in the calendar: 28 days in steps of 5, never the day shown nor its
// neighbour.
void BM_DayChange(benchmark::State& State) {
    TStartedWindow W;
    int Day = 1;
    for (auto _ : State) {
        Day = (Day + 4) % 28 + 1;
        W.ClickDay(Day);
    }
    benchmark::DoNotOptimize(W.Calendar().MoonIllumination());
}
BENCHMARK(BM_DayChange)->Unit(benchmark::kMicrosecond);

// The right arrow key in the calendar: the next day, into the next month at a month's end.
void BM_NextDayStep(benchmark::State& State) {
    TStartedWindow W;
    W.Calendar().setFocus();
    for (auto _ : State) QTest::keyClick(&W.Calendar(), Qt::Key_Right);
    benchmark::DoNotOptimize(W.Calendar().MoonIllumination());
}
BENCHMARK(BM_NextDayStep)->Unit(benchmark::kMicrosecond);

// The pointer moved over the map and clicked there: a new place of whole degrees each time.
void BM_MapClick(benchmark::State& State) {
    TStartedWindow W;
    int k = 0;
    for (auto _ : State) {
        ++k;
        const int X = 20 + (k * 37) % 320, Y = 20 + (k * 23) % 140;
        W.Form().mapMouseMove(X, Y);
        W.Form().mapClick();
    }
    benchmark::DoNotOptimize(W.Calendar().MoonRise());
}
BENCHMARK(BM_MapClick)->Unit(benchmark::kMicrosecond);

// A zone picked in the zone list, another one each time.
void BM_ZoneChange(benchmark::State& State) {
    TStartedWindow W;
    int Row = 13;
    for (auto _ : State) {
        Row = (Row + 7) % 25;
        W.Pick("ListBox3", Row);
    }
    benchmark::DoNotOptimize(W.Calendar().MoonRise());
}
BENCHMARK(BM_ZoneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
