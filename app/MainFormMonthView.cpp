// SPDX-License-Identifier: GPL-3.0-or-later
// The month view: the phase display with its animation, the calendar's change handler, the
// year and month lists and the fish-day box.

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "AssetIcons.h"
#include "DateUtils.h"
#include "DayFigures.h"
#include "Dialogs.h"
#include "FigureText.h"
#include "FormControls.h"
#include "Image.h"
#include "LunarPhase.h"
#include "MainForm.h"
#include "TimeText.h"
#include "Timer.h"
#include "TrayIcon.h"
#include "VXCal.h"

using FormControls::SelectRow;
using FormControls::SetCaption;

namespace {

const QString DayError = QStringLiteral("Day error, please choose day manually");

// The number an entry of the year or month list stands for; 0 without a selection.
int SelectedNumber(const QListWidget* List) {
    const QListWidgetItem* Item = List->currentRow() < 0 ? nullptr : List->currentItem();
    return Item ? Item->text().toInt() : 0;
}

// The row whose entry reads Wanted, or, searching down from the first entry, the first one
// whose number reaches Limit; the last row when neither comes.
int SearchRow(const QListWidget* List, int Wanted, int Limit) {
    int Row = 0;
    while (Row + 1 < List->count()) {
        const int Number = List->item(Row)->text().toInt();
        if (Number == Wanted || Number >= Limit) break;
        ++Row;
    }
    return Row;
}

// Runs a list's handler on every click in it, as well as on every change of its row by the
// keyboard: a click on the row already selected changes no row, so Qt's row signal alone
// would leave it without effect. The row at the press tells the two apart.
class TEveryClick : public QObject {
public:
    TEveryClick(QListWidget* List, std::function<void()> Handler)
        : QObject(List), FList(List), FHandler(std::move(Handler)) {
        List->viewport()->installEventFilter(this);
        QObject::connect(List, &QListWidget::currentRowChanged, this, [this] { FHandler(); });
        QObject::connect(List, &QListWidget::itemClicked, this, [this](QListWidgetItem* Item) {
            if (FList->row(Item) == FRowAtPress) FHandler();
        });
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonPress) FRowAtPress = FList->currentRow();
        return QObject::eventFilter(Watched, Event);
    }

private:
    QListWidget* FList;
    std::function<void()> FHandler;
    int FRowAtPress = -1;
};

// Sets a flag for the lifetime of the scope, however it is left.
class TDateWriteScope {
public:
    explicit TDateWriteScope(bool& Flag) : FFlag(Flag), FWas(Flag) { FFlag = true; }
    ~TDateWriteScope() { FFlag = FWas; }
    TDateWriteScope(const TDateWriteScope&) = delete;
    TDateWriteScope& operator=(const TDateWriteScope&) = delete;

private:
    bool& FFlag;
    bool FWas;
};

}  // namespace

void TForm1::ConnectDateLists() {
    new TEveryClick(ListBox1, [this] { Guarded(&TForm1::ListBox1Click); });
    new TEveryClick(ListBox2, [this] { Guarded(&TForm1::ListBox2Click); });
}

void TForm1::HideSlotPictures(const TImage* Keep) {
    for (int Slot = 1; Slot <= 31; ++Slot) {
        TImage* Picture = PhaseImages_[static_cast<std::size_t>(Slot)];
        if (!Picture) continue;
        Picture->hide();
        if (Picture != Keep && !Picture->Picture().isNull()) Picture->SetPicture(QPixmap());
    }
}

void TForm1::ShowSlotPicture(TImage* Picture) {
    if (!Picture) return;
    if (Picture->Picture().isNull())
        Picture->SetPicture(
            QPixmap::fromImage(SelvaneAssets::DecodePicture(Picture->objectName())));
    Picture->show();
}

void TForm1::Button1Click() {
    HideSlotPictures();
    SelDay_ = static_cast<std::uint16_t>(VXCalendar->Day());
    SelMonth_ = static_cast<std::uint16_t>(VXCalendar->Month());
    SelYear_ = static_cast<std::uint16_t>(VXCalendar->Year());
    PhaseDate_ = {SelDay_, SelMonth_, SelYear_};

    SetCaption(ManFasVarde, PercentText(DayModel::Rounded(VXCalendar->MoonIllumination() * 100)));
    SetCaption(mandistans, DistanceText(DayModel::Rounded(VXCalendar->MoonDistance())));

    // Only the first run, from FormCreate, finds the year list without a selection: the
    // lists then take the calendar's year (searched no further than 2400) and month.
    bool FirstRun = false;
    if (ListBox1->currentRow() < 0) {
        SelectRow(ListBox1, SearchRow(ListBox1, SelYear_, 2400));
        SelectRow(ListBox2, SearchRow(ListBox2, SelMonth_, 12));
        FirstRun = true;
    }

    const LunarPhase::TMonthPhases Month = LunarPhase::MonthPhases(SelYear_, SelMonth_, SelDay_);
    PhaseIndex_ = Month.PhaseIndex;
    // The month pass leaves the date at the last day it handled.
    PhaseDate_ = {static_cast<std::uint16_t>(Month.Days), SelMonth_, SelYear_};
    SetCaption(newmoon, QString::fromStdString(Month.NewMoon));
    SetCaption(firstq, QString::fromStdString(Month.FirstQuarter));
    SetCaption(fullmoon, QString::fromStdString(Month.FullMoon));
    SetCaption(lastq, QString::fromStdString(Month.LastQuarter));
    PhaseTipsOutOfDate();
    const DayModel::TFishMarks Marks = DayModel::FishMarks(Month, Checkfiske->isChecked());
    for (int Day = 1; Day <= Month.Days; ++Day)
        if (const std::optional<bool> Mark = Marks[static_cast<std::size_t>(Day)])
            VXCalendar->SetMarked(Day, *Mark);

    // The tray icon shows the phase of its last update: today's from start-up, a browsed
    // date only while the window is hidden.
    if (FirstRun || HiddenToTray_) UpdateTrayIcon();
    if (!MinimizePending_) Timer1->SetEnabled(true);
}

void TForm1::Timer1Timer() {
    // One slot a tick by slot number, not around the cycle: 31 to 1 passes all between.
    if (ShownIndex_ < PhaseIndex_)
        ++ShownIndex_;
    else if (ShownIndex_ > PhaseIndex_)
        --ShownIndex_;
    ShownIndex_ = std::clamp(ShownIndex_, 1, 31);
    TImage* Shown = PhaseImages_[static_cast<std::size_t>(ShownIndex_)];
    HideSlotPictures(Shown);
    ShowSlotPicture(Shown);
    if (ShownIndex_ == PhaseIndex_) {
        Timer1->SetEnabled(false);
        if (HiddenToTray_) Traymoon->HideApplication();
    }
}

// The calendar's times are those of the local day, "-" (not a number) where it has none.
void TForm1::ShowRiseTransitSet() {
    SetCaption(uppgang, TimeText(VXCalendar->MoonRise()));
    SetCaption(nedgang, TimeText(VXCalendar->MoonSet()));
    SetCaption(hogstupp, TimeText(VXCalendar->MoonTransit()));
    SetCaption(soluppgang, TimeText(VXCalendar->SunRise()));
    SetCaption(solnedgang, TimeText(VXCalendar->SunSet()));
    SetCaption(solhogstupp, TimeText(VXCalendar->SunTransit()));
    ShowDarkHours();
}

// The rows of the calendar's year and month, when it moved there by itself (its arrow and
// page keys cross a month's edge): without them the phase display below would stop
// following the calendar while the times go on. The lists' own handlers write the date in
// steps (the day, then the month) and are left alone midway; before the first phase display
// the lists have no selection, which it reads as its first run.
void TForm1::SelectCalendarMonthInLists() {
    if (ListsWritingDate_ || ListBox1->currentRow() < 0) return;
    const int YearRow = VXCalendar->Year() - ListBox1->item(0)->text().toInt();
    if (YearRow >= 0 && YearRow < ListBox1->count() && YearRow != ListBox1->currentRow())
        SelectRow(ListBox1, YearRow);
    const int MonthRow = VXCalendar->Month() - 1;
    if (MonthRow >= 0 && MonthRow < ListBox2->count() && MonthRow != ListBox2->currentRow())
        SelectRow(ListBox2, MonthRow);
}

void TForm1::CalendarChange() {
    try {
        VXCalendar->UpdateCalendar(TimeOffset_);
        SelectCalendarMonthInLists();
        const int ListMonth = SelectedNumber(ListBox2);
        ShowRiseTransitSet();
        // The phase display follows the calendar only while it shows the listed month.
        if (ListMonth == VXCalendar->Month()) {
            SelDay_ = static_cast<std::uint16_t>(VXCalendar->Day());
            SelMonth_ = static_cast<std::uint16_t>(VXCalendar->Month());
            SelYear_ = static_cast<std::uint16_t>(VXCalendar->Year());
            Button1Click();
        }
    } catch (...) {
        ShowMessage(DayError);
    }
}

void TForm1::ListBox1Click() {
    try {
        if (ListBox1->currentRow() < 0) return;
        const int Year = SelectedNumber(ListBox1);
        // 29 February does not exist in the year chosen: the 28th first, as the month list
        // does, so the lists and the calendar keep showing one date.
        {
            const TDateWriteScope Writing(ListsWritingDate_);
            if (VXCalendar->Month() == 2 && VXCalendar->Day() == 29 && !DateUtils::IsLeapYear(Year))
                VXCalendar->SetDay(28);
            VXCalendar->SetYear(Year);
        }
        if (StartupDone_) CalendarChange();
    } catch (...) {
        ShowMessage(DayError);
    }
}

void TForm1::ListBox2Click() {
    try {
        if (ListBox2->currentRow() < 0) return;
        const int Month = SelectedNumber(ListBox2);
        {
            const TDateWriteScope Writing(ListsWritingDate_);
            if (VXCalendar->Day() > 30 && (Month == 4 || Month == 6 || Month == 9 || Month == 11)) {
                VXCalendar->SetDay(30);
                VXCalendar->SetMonth(Month);
            }
            // February from the 29th to the 31st lands on the 28th, also in a leap year.
            if (VXCalendar->Day() > 28 && Month == 2) {
                VXCalendar->SetDay(28);
                VXCalendar->SetMonth(Month);
            }
            VXCalendar->SetMonth(Month);
        }
        if (StartupDone_) CalendarChange();
    } catch (...) {
        ShowMessage(DayError);
    }
}

void TForm1::CheckfiskeClick() {
    Settings_.SetLine(slFishDays, Checkfiske->isChecked() ? "1" : "0");
    if (StartupDone_) CalendarChange();
}
