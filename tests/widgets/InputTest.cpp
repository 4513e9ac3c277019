// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar under the keyboard and the mouse, and the cell size that follows its size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <cmath>

#include "CalendarTestSupport.h"

using namespace CalendarTest;

namespace {

class CalendarInput : public ::testing::Test {
protected:
    TPinnedEnvironment Env;
    QWidget Form;
    TVXCalendar* Cal = nullptr;

    void SetUp() override {
        Form.resize(700, 300);
        Cal = new TVXCalendar(&Form);
        Cal->setGeometry(406, 104, 265, 129);
        TCalendarOptions O = Cal->CalendarOptions();
        O.Exclude(coCalcAstroData);
        Cal->SetCalendarOptions(O);
        Form.show();
    }
    void SetReadOnly(bool On) {
        TCalendarOptions O = Cal->CalendarOptions();
        if (On)
            O.Include(coReadOnly);
        else
            O.Exclude(coReadOnly);
        Cal->SetCalendarOptions(O);
    }
    void Click(int ACol, int ARow) {
        const TRect R = Cal->CellRect(ACol, ARow);
        QTest::mouseClick(Cal, Qt::LeftButton, Qt::NoModifier,
                          QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2));
    }
};

struct TKeyCase {
    TDateTime Start;
    Qt::Key Key;
    TDateTime Expected;
    const char* Source;
};

// Sunday first. February 2009 fills rows 1..4 exactly; April 2009 starts on a Wednesday and
// ends in row 5; January 2011 starts on a Saturday and has days 30 and 31 in row 6. Every
// expected date follows from these layouts and the calendar's key rules.
const TKeyCase KeyCases[] = {
    {Date(2009, 3, 1), Qt::Key_Left, Date(2009, 2, 28),
     "Left on day 1: last day of the previous month"},
    {Date(2009, 2, 28), Qt::Key_Right, Date(2009, 3, 1),
     "Right on the last day: day 1 of the next month"},
    {Date(2009, 2, 3), Qt::Key_Up, Date(2009, 1, 31),
     "Up in week row 1: last day of the previous month"},
    {Date(2011, 1, 30), Qt::Key_Down, Date(2011, 2, 1),
     "Down in week row 6: day 1 of the next month"},
    {Date(2009, 4, 27), Qt::Key_Down, Date(2009, 4, 27),
     "Down from row 5 with no day in row 6: unchanged"},
    {Date(2009, 2, 15), Qt::Key_Left, Date(2009, 2, 14),
     "Left in column 0 of row 3: column 6 of row 2"},
    {Date(2009, 2, 14), Qt::Key_Right, Date(2009, 2, 15),
     "Right in column 6: first column of the next row"},
    {Date(2009, 2, 11), Qt::Key_Left, Date(2009, 2, 10), "Left inside a row: the grid moves"},
    {Date(2009, 2, 11), Qt::Key_Right, Date(2009, 2, 12), "Right inside a row: the grid moves"},
    {Date(2009, 2, 18), Qt::Key_Up, Date(2009, 2, 11), "Up from row 3: a week earlier"},
    {Date(2009, 2, 18), Qt::Key_Down, Date(2009, 2, 25), "Down from row 3: a week later"},
    {Date(2009, 4, 2), Qt::Key_Left, Date(2009, 4, 1), "Left to day 1 in the middle of row 1"},
    {Date(2009, 12, 31), Qt::Key_Right, Date(2010, 1, 1), "Right on 31 December: next year"},
    {Date(2009, 1, 1), Qt::Key_Left, Date(2008, 12, 31), "Left on 1 January: previous year"},
};

}  // namespace

TEST_F(CalendarInput, ArrowKeys) {
    for (const TKeyCase& c : KeyCases) {
        SCOPED_TRACE(c.Source);
        Cal->SetSelectedDate(c.Start);
        QTest::keyClick(Cal, c.Key);
        EXPECT_EQ(std::floor(Cal->SelectedDate()), c.Expected) << DateText(Cal->SelectedDate());
        // The current cell follows the selected day.
        EXPECT_EQ(Cal->CellText(Cal->Col(), Cal->Row()), QString::number(Cal->Day()));
    }
}

TEST_F(CalendarInput, ReadOnlyRefusesTheGridsOwnMoves) {
    SetReadOnly(true);
    struct TCase {
        TDateTime Start;
        Qt::Key Key;
        TDateTime Expected;
        const char* Source;
    };
    const TCase Cases[] = {
        {Date(2009, 2, 11), Qt::Key_Left, Date(2009, 2, 11), "grid move refused"},
        {Date(2009, 2, 18), Qt::Key_Up, Date(2009, 2, 18), "grid move refused"},
        {Date(2009, 3, 1), Qt::Key_Left, Date(2009, 2, 28),
         "the calendar's own month step still works"},
        {Date(2009, 2, 15), Qt::Key_Left, Date(2009, 2, 14),
         "the calendar's own row step still works"},
        {Date(2011, 1, 30), Qt::Key_Down, Date(2011, 2, 1), "Down in row 6 still works"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        Cal->SetSelectedDate(c.Start);
        QTest::keyClick(Cal, c.Key);
        EXPECT_EQ(std::floor(Cal->SelectedDate()), c.Expected) << DateText(Cal->SelectedDate());
    }

    // A mouse click does not move the current cell; the click writes the day already selected.
    Cal->SetSelectedDate(Date(2009, 2, 11));
    TEventRecorder Rec(*Cal);
    Click(5, 3);  // 20 February
    EXPECT_EQ(Rec.Take(), "K B");
    EXPECT_EQ(std::floor(Cal->SelectedDate()), Date(2009, 2, 11));
}

TEST_F(CalendarInput, KeyboardMoveRaisesTheClick) {
    Cal->SetSelectedDate(Date(2009, 2, 11));
    TEventRecorder Rec(*Cal);
    QTest::keyClick(Cal, Qt::Key_Right);
    EXPECT_EQ(Rec.Take(), "K B C");
    // A key the grid does not handle raises nothing.
    Cal->SetSelectedDate(Date(2009, 2, 4));  // row 1
    Rec.Take();
    QTest::keyClick(Cal, Qt::Key_Home);
    EXPECT_EQ(Rec.Take(), "");
}

TEST_F(CalendarInput, MouseClicks) {
    Cal->SetSelectedDate(Date(2009, 2, 11));
    TEventRecorder Rec(*Cal);
    TDateTime SeenByClick = 0;
    Cal->OnClick = [&](QObject*) {
        SeenByClick = Cal->SelectedDate();
        Rec.Take();
    };

    Click(5, 3);                                            // 20 February
    EXPECT_EQ(std::floor(SeenByClick), Date(2009, 2, 11));  // the click handler sees the old date
    EXPECT_EQ(Rec.Take(), "B C");
    EXPECT_EQ(std::floor(Cal->SelectedDate()), Date(2009, 2, 20));
    EXPECT_EQ(Cal->Col(), 5);
    EXPECT_EQ(Cal->Row(), 3);

    // An empty cell cannot become current: the selection stays, the day write finds no change.
    Click(0, 5);
    EXPECT_EQ(Rec.Take(), "B");
    EXPECT_EQ(std::floor(Cal->SelectedDate()), Date(2009, 2, 20));
    EXPECT_EQ(Cal->Col(), 5);

    // The header row is fixed: no click at all.
    SeenByClick = 0;
    Click(2, 0);
    EXPECT_EQ(SeenByClick, 0);
    EXPECT_EQ(Rec.Take(), "");
}

TEST_F(CalendarInput, CellSizeFollowsTheControlsSize) {
    struct TCase {
        int Width, Height, ColWidth, RowHeight;
        const char* Source;
    };
    // The client area is the size less the 2-pixel sunken border on each side.
    constexpr TCase Cases[] = {
        {265, 129, 36, 17, "the window's 265 x 129: (261 - 6) div 7, (125 - 6) div 7"},
        {192, 115, 26, 15, "construction size 192 x 115: 182 div 7, 105 div 7"},
        {80, 60, 10, 7, "small: 70 div 7, 50 div 7"},
        {11, 11, 0, 0, "client narrower than the lines"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        Cal->resize(c.Width, c.Height);
        EXPECT_EQ(Cal->DefaultColWidth(), c.ColWidth);
        EXPECT_EQ(Cal->DefaultRowHeight(), c.RowHeight);
    }
}

TEST(CalendarHidden, RenderingAHiddenCalendarUsesItsSize) {
    TPinnedEnvironment Env;
    TVXCalendar Cal;
    Cal.resize(265, 129);
    QImage Image(Cal.size(), QImage::Format_ARGB32_Premultiplied);
    Cal.render(&Image);
    // (261 - 6) div 7 and (125 - 6) div 7, as for the shown calendar above.
    EXPECT_EQ(Cal.DefaultColWidth(), 36);
    EXPECT_EQ(Cal.DefaultRowHeight(), 17);
}

// The day hints: the tooltip of the cell under the pointer, for the days that have one, and
// none once the month or the year has changed.
TEST_F(CalendarInput, DayHintsAreTheTooltipsOfTheirCells) {
    Cal->SetSelectedDate(Date(2009, 2, 11));  // Sunday first: day 20 at column 5, row 3
    const auto TipAt = [this](int ACol, int ARow) {
        const TRect R = Cal->CellRect(ACol, ARow);
        const QPoint P((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
        QHelpEvent Help(QEvent::ToolTip, P, Cal->mapToGlobal(P));
        QApplication::sendEvent(Cal, &Help);
        // A tip that is told to go leaves after a short delay.
        for (int Waited = 0; !Help.isAccepted() && QToolTip::isVisible() && Waited < 2000;
             Waited += 20)
            QTest::qWait(20);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    Cal->SetDayHint(20, QStringLiteral("Full moon: 20 February"));
    Cal->SetDayHint(0, QStringLiteral("not a day"));
    Cal->SetDayHint(32, QStringLiteral("not a day"));
    EXPECT_EQ(Cal->DayHint(20), QStringLiteral("Full moon: 20 February"));
    EXPECT_EQ(Cal->DayHint(0), QString());
    EXPECT_EQ(Cal->DayHint(32), QString());

    EXPECT_EQ(TipAt(5, 3), QStringLiteral("Full moon: 20 February"));
    EXPECT_EQ(TipAt(4, 3), QString()) << "day 19 has no hint";
    EXPECT_EQ(TipAt(5, 3), QStringLiteral("Full moon: 20 February"));
    EXPECT_EQ(TipAt(5, 0), QString()) << "the weekday row";
    EXPECT_EQ(TipAt(0, 5), QString()) << "an empty cell after the month";

    Cal->SetDay(3);
    EXPECT_EQ(Cal->DayHint(20), QStringLiteral("Full moon: 20 February")) << "same month";
    Cal->SetMonth(3);
    EXPECT_EQ(Cal->DayHint(20), QString()) << "the month step clears the hints";
    EXPECT_EQ(TipAt(5, 3), QString());

    Cal->SetDayHint(20, QStringLiteral("x"));
    Cal->SetSelectedDate(Date(2010, 3, 3));  // same month, another year
    EXPECT_EQ(Cal->DayHint(20), QString()) << "the year step clears them too";

    Cal->SetDayHint(5, QStringLiteral("a"));
    Cal->SetDayHint(6, QStringLiteral("b"));
    Cal->ClearDayHints();
    EXPECT_EQ(Cal->DayHint(5), QString());
    EXPECT_EQ(Cal->DayHint(6), QString());
}
