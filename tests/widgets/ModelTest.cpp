// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's data model: construction, the date writes with their notifications, the
// month change, the grid layout and the property writes.
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "CalendarTestSupport.h"
#include "TimeFunc.h"

using namespace CalendarTest;

namespace {

// Counts UpdateCalendar runs (the virtual slot the setters go through).
class TCountingCalendar : public TVXCalendar {
public:
    // Tests compare differences of this counter, so runs made while a test sets itself up do not
    // matter.
    int Updates = 0;
    void UpdateCalendar(double TimeOffset) override {
        // Counted before the base class runs, so a run that ends in an exception is counted as
        // well.
        ++Updates;
        TVXCalendar::UpdateCalendar(TimeOffset);
    }
};

// Works on its own copy, so the caller's set stays as it was and the result still has to be passed
// to SetCalendarOptions.
TCalendarOptions Without(TCalendarOptions Options, TCalendarOption Option) {
    Options.Exclude(Option);
    return Options;
}

class CalendarModel : public ::testing::Test {
protected:
    // Declared before the calendar on purpose of order: members are built top down, so the
    // calendar's constructor already sees the fixed clock, and it is destroyed before the clock is
    // handed back.
    TPinnedEnvironment Env;
    TCountingCalendar Cal;

    void SetUp() override {
        // The model does not need the astronomy; keeps the tests quick.
        Cal.SetCalendarOptions(Without(Cal.CalendarOptions(), coCalcAstroData));
    }
    // Puts the calendar on a date before the recorder listens.
    void StartAt(TDateTime D) {
        Cal.SetSelectedDate(D);
        // Compares whole days, because assigning another time on the day already selected keeps
        // the old time. A failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_EQ(std::floor(Cal.SelectedDate()), std::floor(D));
    }
};

}  // namespace

TEST(CalendarConstruction, Defaults) {
    // Must come before the calendar, which takes its initial date from the clock: SelectedDate is
    // compared with FixedNow below, time of day included.
    TPinnedEnvironment Env;
    TVXCalendar Cal;
    EXPECT_EQ(Cal.ColCount(), 7);
    EXPECT_EQ(Cal.RowCount(), 7);
    EXPECT_EQ(Cal.FixedCols(), 0);
    EXPECT_EQ(Cal.FixedRows(), 1);
    EXPECT_EQ(Cal.GridLineWidth(), 1);
    EXPECT_EQ(Cal.width(), 192);
    EXPECT_EQ(Cal.height(), 115);
    EXPECT_TRUE(Cal.DefaultDrawing());
    EXPECT_EQ(Cal.Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                           goDrawFocusSelected}));
    // 0xEF is 1110 1111 in binary: bit 4 is the one that is clear, and that bit is coReadOnly, as
    // the FromBits(0x10) check in the next test shows.
    EXPECT_EQ(Cal.CalendarOptions().Bits(), 0xEF);
    EXPECT_FALSE(Cal.CalendarOptions().Contains(coReadOnly));
    EXPECT_EQ(Cal.GermanState(), gsNordrhein_Westfalen);
    // The f suffix matters: 51.6 as a double differs from the nearest float, and the comparison
    // would fail. Longitudes east of Greenwich are negative here.
    EXPECT_EQ(Cal.Latitude(), 51.6f);
    EXPECT_EQ(Cal.Longitude(), -7.5f);
    EXPECT_EQ(Cal.DrawStyle(), cdsColorGrid);
    EXPECT_EQ(Cal.StartOfWeek(), dowSunday);
    EXPECT_FALSE(Cal.SaturdayAsSunday());
    EXPECT_EQ(Cal.SelectedDate(), FixedNow());
    EXPECT_FALSE(Cal.Updating());
    for (int d = 1; d <= 31; ++d) EXPECT_FALSE(Cal.Marked(d)) << d;
    // 10 February 2009 is an ordinary day: its code is 0. The days of the month carry the
    // codes of Nordrhein-Westfalen, all of them observances in February 2009 (Easter 12 April).
    EXPECT_EQ(Cal.HolidayCodes()[0], 0);
    // Indexed by the day itself, so there are 32 entries and entry 0 takes no part in the
    // comparison. Days that are not filled in stay 0 and are checked as well.
    std::array<std::int32_t, 32> February{};
    February[2] = -1;   // Mariä Lichtmeß
    February[14] = -2;  // Valentinstag
    February[19] = -3;  // Weiberfastnacht, Rosenmontag - 4
    February[23] = -4;  // Rosenmontag, Easter - 48
    February[24] = -5;  // Fastnacht
    February[25] = -6;  // Aschermittwoch
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(Cal.HolidayCodes()[static_cast<std::size_t>(d)],
                  February[static_cast<std::size_t>(d)])
            << d;

    const TCalendarColors Background{clBtnFace, clWindow, clAqua,  clHighlight,
                                     clWindow,  clWindow, clWindow};
    const TCalendarColors Text{clBtnText,    clRed,  clWindowText, clHighlightText,
                               clWindowText, clBlue, clMaroon};
    EXPECT_EQ(Cal.BackgroundColors(), Background);
    EXPECT_EQ(Cal.TextColors(), Text);

    // The derived values of the selected day are there from the start.
    EXPECT_EQ(Cal.YearDay(), 41);
    // 10 February is day 31 + 10 = 41. With weeks counted from Monday 29 December 2008, Monday 9
    // February comes 42 days later and opens week 7.
    EXPECT_EQ(Cal.WeekNumber(), 7);
    EXPECT_EQ(Cal.MonthDays(), 28);
    // Season starts are whole day numbers without a time of day, so they equal the midnight value
    // that Date returns.
    EXPECT_EQ(Cal.SpringStart(), Date(2009, 3, 20));
    EXPECT_EQ(Cal.WinterStart(), Date(2009, 12, 21));
}

TEST(CalendarOptionSet, BitsFollowTheOrdinals) {
    TCalendarOptions Options{coAutoDeleteMarks, coCalcAstroData, coGridLines,
                             coFrameSelection,  coShowMarks,     coUseCurrentDate};
    // The main window's set: no holidays, not read-only.
    EXPECT_EQ(Options.Bits(), 0xEB);
    // Takes away bit 7: 0xEB - 0x80 = 0x6B. These bit values tie each option to its position in
    // the enumeration, so reordering the enumerators would fail here.
    Options.Exclude(coUseCurrentDate);
    EXPECT_FALSE(Options.Contains(coUseCurrentDate));
    EXPECT_EQ(Options.Bits(), 0x6B);
    Options.Include(coReadOnly);
    EXPECT_TRUE(Options.Contains(coReadOnly));
    EXPECT_EQ(TCalendarOptions::FromBits(0x10), TCalendarOptions{coReadOnly});
}

// Runs one setter per row and checks how far the write got. A value below 1 ends it before any
// event, other refused values end it after the before-change event, and an accepted one
// recalculates once and clears coUseCurrentDate.
TEST_F(CalendarModel, DateByIndexWrites) {
    enum TWhich { wYear, wMonth, wDay };
    struct TCase {
        const char* Name;
        TDateTime Start;
        TWhich Which;
        int Value;
        TDateTime Expected;  // date-time after the write
        const char* Events;
        // Stands for an accepted write: it decides the expected option state and also whether one
        // UpdateCalendar run or none is expected.
        bool UseCurrentDateCleared;
    };
    // An accepted write replaces the time of day with the clock's. Day 15 written at 12 February
    // 08:00 therefore gives 15 February 10:30, while a refused write keeps 08:00.
    const TDateTime Now = FixedTimeOfDay();
    // The last two rows name a day that does not exist, 31 February and 29 February 2009. The date
    // is kept there, yet the write counts as accepted: events, recalculation and the cleared
    // option all follow. A year write raises the month event too, even though the month is the
    // same.
    const TCase Cases[] = {
        {"Year := the current year: only the before-change event", At(2009, 2, 12, 8, 0), wYear,
         2009, At(2009, 2, 12, 8, 0), "B", false},
        {"Day := 0: nothing at all", At(2009, 2, 12, 8, 0), wDay, 0, At(2009, 2, 12, 8, 0), "",
         false},
        {"Day := 32: only the before-change event", At(2009, 2, 12, 8, 0), wDay, 32,
         At(2009, 2, 12, 8, 0), "B", false},
        {"Day := 29 in a 28-day February", At(2009, 2, 12, 8, 0), wDay, 29, At(2009, 2, 12, 8, 0),
         "B", false},
        {"Day := the selected day", At(2009, 2, 12, 8, 0), wDay, 12, At(2009, 2, 12, 8, 0), "B",
         false},
        {"Month := 13", At(2009, 2, 12, 8, 0), wMonth, 13, At(2009, 2, 12, 8, 0), "B", false},
        {"Month := -1 (below 1: nothing)", At(2009, 2, 12, 8, 0), wMonth, -1, At(2009, 2, 12, 8, 0),
         "", false},
        {"Day := 15: new day at the clock's time", At(2009, 2, 12, 8, 0), wDay, 15,
         Date(2009, 2, 15) + Now, "B C", true},
        {"Month := 3", At(2009, 2, 12, 8, 0), wMonth, 3, Date(2009, 3, 12) + Now, "B C M", true},
        {"Year := 2010", At(2009, 2, 12, 8, 0), wYear, 2010, Date(2010, 2, 12) + Now, "B C M Y",
         true},
        {"Month := 2 on 31 January: date stays, events run", At(2009, 1, 31, 8, 0), wMonth, 2,
         At(2009, 1, 31, 8, 0), "B C M", true},
        {"Year := 2009 on 29 February 2008: date stays, events run", At(2008, 2, 29, 8, 0), wYear,
         2009, At(2008, 2, 29, 8, 0), "B C M Y", true},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        StartAt(c.Start);
        // An accepted write in an earlier row has cleared the option, so it is switched on again
        // for each row; otherwise the check for its clearing would prove nothing.
        Cal.SetCalendarOptions([&] {
            TCalendarOptions O = Cal.CalendarOptions();
            O.Include(coUseCurrentDate);
            return O;
        }());
        // Switching coUseCurrentDate on jumped to today; go back without touching the option.
        Cal.SetSelectedDate(c.Start);
        // Exact, with the time of day. This holds because no start lies on the clock's own day, 10
        // February 2009: after the jump to today the assignment is a change of day and stores
        // 08:00 as well.
        ASSERT_EQ(Cal.SelectedDate(), c.Start);
        // Attached after the preparation, so the events of the jump back are not in the record.
        TEventRecorder Rec(Cal);
        const int UpdatesBefore = Cal.Updates;
        switch (c.Which) {
            case wYear:
                Cal.SetYear(c.Value);
                break;
            case wMonth:
                Cal.SetMonth(c.Value);
                break;
            case wDay:
                Cal.SetDay(c.Value);
                break;
        }
        EXPECT_EQ(Rec.Take(), c.Events);
        EXPECT_EQ(Cal.SelectedDate(), c.Expected) << DateText(Cal.SelectedDate());
        EXPECT_EQ(Cal.CalendarOptions().Contains(coUseCurrentDate), !c.UseCurrentDateCleared);
        EXPECT_EQ(Cal.Updates - UpdatesBefore, c.UseCurrentDateCleared ? 1 : 0);
        // The handlers point into Rec, which is destroyed at the end of this pass. Left in place,
        // they would be called on a dead object by the next row's StartAt.
        Cal.OnBeforeChange = Cal.OnChange = Cal.OnMonthChange = Cal.OnYearChange = nullptr;
        Cal.OnClick = nullptr;
    }
}

TEST_F(CalendarModel, StoppedYearWriteKeepsTheSeasonStartsOfTheDisplayedYear) {
    StartAt(At(2008, 2, 29, 8, 0));
    Cal.SetYear(2009);  // 29 February 2009 does not exist
    EXPECT_EQ(Cal.Year(), 2008);
    // The season starts have to belong to 2008, the year still displayed, and not to the 2009 that
    // was asked for. The fixed date after it checks the day without relying on TimeFunc.
    EXPECT_EQ(Cal.SpringStart(), std::floor(TimeFunc::SeasonStart(2008, 1)));
    EXPECT_EQ(Cal.SpringStart(), Date(2008, 3, 20));
}

// Unlike the setters for day, month and year, this assignment keeps the time it is given, leaves
// coUseCurrentDate alone and raises the month event only if the month differs. A value on the
// selected day ends it before the before-change event.
TEST_F(CalendarModel, SelectedDateAssignment) {
    struct TCase {
        const char* Name;
        TDateTime Start, Value, Expected;
        const char* Events;
    };
    // In the last row both values have the floor -1001, so they are the same day and -1000.25
    // stays. In the row before it the floors are -1 and 0, two days within December 1899, hence no
    // month or year event.
    const TCase Cases[] = {
        {"another time on the same day changes nothing", At(2009, 2, 12, 8, 0),
         At(2009, 2, 12, 23, 0), At(2009, 2, 12, 8, 0), ""},
        {"another day of the month", At(2009, 2, 12, 8, 0), At(2009, 2, 20, 23, 0),
         At(2009, 2, 20, 23, 0), "B C"},
        {"another month", At(2009, 2, 12, 8, 0), At(2009, 5, 12, 1, 0), At(2009, 5, 12, 1, 0),
         "B C M"},
        {"another year, same month: no month step", At(2009, 2, 12, 8, 0), At(1999, 2, 12, 1, 0),
         At(1999, 2, 12, 1, 0), "B C Y"},
        {"another year and month", At(2009, 2, 12, 8, 0), At(1999, 3, 12, 1, 0),
         At(1999, 3, 12, 1, 0), "B C M Y"},
        // Before 1900 the day of an instant is its floor: 29 December 1899 18:00 and
        // 30 December 1899 06:00 are different days although both truncate to 0.
        {"across the 1899 day boundary", -0.25, 0.25, 0.25, "B C"},
        {"same pre-1900 day, other time", -1000.25, -1000.75, -1000.25, ""},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        StartAt(c.Start);
        Cal.SetSelectedDate(c.Start);
        TEventRecorder Rec(Cal);
        const TCalendarOptions Options = Cal.CalendarOptions();
        Cal.SetSelectedDate(c.Value);
        EXPECT_EQ(Rec.Take(), c.Events);
        EXPECT_EQ(Cal.SelectedDate(), c.Expected);
        EXPECT_EQ(Cal.CalendarOptions(), Options);  // coUseCurrentDate untouched
        Cal.OnBeforeChange = Cal.OnChange = Cal.OnMonthChange = Cal.OnYearChange = nullptr;
    }
}

// The day is cut to the length of the target month: 31 January goes to 28 February, while 30 May
// keeps its 30 in April. The time becomes the clock's 10:30.
TEST_F(CalendarModel, ChangeMonth) {
    struct TCase {
        const char* Name;
        TDateTime Start;
        int Delta;
        TDateTime Expected;
        // Reads as two layers. The month change has a B at the start and an M at the end, and
        // between them lies the sequence of a date write, B C M or, across a year boundary, B C M
        // Y.
        const char* Events;
    };
    const TDateTime Now = FixedTimeOfDay();
    const TCase Cases[] = {
        {"+1 from 31 January 2009: 28 February", At(2009, 1, 31, 8, 0), +1, Date(2009, 2, 28) + Now,
         "B B C M M"},
        {"-1 from 31 March 2008: 29 February", At(2008, 3, 31, 8, 0), -1, Date(2008, 2, 29) + Now,
         "B B C M M"},
        {"+1 from 15 December: next year", At(2009, 12, 15, 8, 0), +1, Date(2010, 1, 15) + Now,
         "B B C M Y M"},
        {"-1 from 15 January: previous year", At(2010, 1, 15, 8, 0), -1, Date(2009, 12, 15) + Now,
         "B B C M Y M"},
        {"+1 from 30 January: 28 February", At(2009, 1, 30, 8, 0), +1, Date(2009, 2, 28) + Now,
         "B B C M M"},
        {"-1 from 30 May: 30 April", At(2009, 5, 30, 8, 0), -1, Date(2009, 4, 30) + Now,
         "B B C M M"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        StartAt(c.Start);
        TEventRecorder Rec(Cal);
        Cal.ChangeMonth(c.Delta);
        EXPECT_EQ(Rec.Take(), c.Events);
        EXPECT_EQ(Cal.SelectedDate(), c.Expected) << DateText(Cal.SelectedDate());
        Cal.OnBeforeChange = Cal.OnChange = Cal.OnMonthChange = Cal.OnYearChange = nullptr;
    }
}

TEST_F(CalendarModel, ChangeMonthEndsSilentlyOnFailure) {
    // Into a year without season starts: the year step fails, the month change just ends.
    StartAt(At(3000, 12, 15, 8, 0));
    TEventRecorder Rec(Cal);
    EXPECT_NO_THROW(Cal.ChangeMonth(+1));
    // A complete step into another year would read B B C M Y M. The failure cuts off the year
    // event and the closing month event.
    EXPECT_EQ(Rec.Take(), "B B C M");
    // The new date was stored before the year step failed, so the calendar stays in 3001. SetYear
    // behaves differently: it refuses the same year before storing it.
    EXPECT_EQ(Cal.Year(), 3001);
    EXPECT_FALSE(Cal.Updating());

    // Beyond the last date there is no next month. The clock and coUseCurrentDate put the
    // calendar there without a year step.
    DateUtils::SetClock([] { return At(9999, 12, 15, 8, 0); });
    // Switched off first, because the jump to the clock's date happens on the change from off to
    // on and not while the option is already set.
    Cal.SetCalendarOptions(Without(Cal.CalendarOptions(), coUseCurrentDate));
    TCalendarOptions On = Cal.CalendarOptions();
    On.Include(coUseCurrentDate);
    Cal.SetCalendarOptions(On);
    ASSERT_EQ(Cal.SelectedDate(), At(9999, 12, 15, 8, 0));
    Rec.Take();
    EXPECT_NO_THROW(Cal.ChangeMonth(+1));
    // One month on from 15 December 9999 would be in the year 10000, which has no valid date. The
    // change ends after its own first event, before any date write starts.
    EXPECT_EQ(Rec.Take(), "B");
    EXPECT_EQ(Cal.SelectedDate(), At(9999, 12, 15, 8, 0));
}

TEST_F(CalendarModel, MonthStepClearsMarksAndDayCodes) {
    StartAt(At(2009, 2, 12, 8, 0));
    Cal.SetMarked(3, true);
    // February has 28 days, but marks accept 1 to 31 whatever the month. Day 31 shows that the
    // month step clears entries beyond the old month's end too.
    Cal.SetMarked(31, true);
    Cal.SetMonth(3);
    EXPECT_FALSE(Cal.Marked(3));
    EXPECT_FALSE(Cal.Marked(31));
    EXPECT_EQ(Cal.MonthDays(), 31);

    // Without coAutoDeleteMarks the marks survive a month change.
    Cal.SetCalendarOptions(Without(Cal.CalendarOptions(), coAutoDeleteMarks));
    // Set again because the step to March removed it; the option now decides whether it outlives
    // the step to April.
    Cal.SetMarked(3, true);
    Cal.SetMonth(4);
    EXPECT_TRUE(Cal.Marked(3));
}

TEST_F(CalendarModel, MarksOutsideTheMonthRangeAreIgnored) {
    // Writes outside 1 to 31 are dropped without an error, and reading such a day gives false.
    Cal.SetMarked(0, true);
    Cal.SetMarked(32, true);
    Cal.SetMarked(-5, true);
    EXPECT_FALSE(Cal.Marked(0));
    EXPECT_FALSE(Cal.Marked(32));
    Cal.SetMarked(31, true);
    EXPECT_TRUE(Cal.Marked(31));
}

// A cell holds day Offset + Col + 7 * (Row - 1), since row 0 is the header. For January 2011 with
// offset -5, column 1 of row 6 gives -5 + 1 + 35 = 31.
TEST_F(CalendarModel, GridLayout) {
    struct TCase {
        const char* Name;
        TDateTime Selected;
        TDayOfWeek Start;
        int Offset;
        int Day, Col, Row;  // where Day sits
    };
    const TCase Cases[] = {
        {"February 2009 starts on a Sunday: day 1", Date(2009, 2, 1), dowSunday, 1, 1, 0, 1},
        {"February 2009, Sunday first: day 28", Date(2009, 2, 28), dowSunday, 1, 28, 6, 4},
        {"February 2009, Monday first: day 1 in the last column", Date(2009, 2, 1), dowMonday, -5,
         1, 6, 1},
        {"February 2009, Monday first: day 28", Date(2009, 2, 28), dowMonday, -5, 28, 5, 5},
        {"January 2011 starts on Saturday: day 31 in row 6", Date(2011, 1, 31), dowSunday, -5, 31,
         1, 6},
        {"March 2009, Wednesday first", Date(2009, 3, 11), dowWednesday, -3, 11, 0, 3},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        Cal.SetSelectedDate(c.Selected);
        // Comes after the date on purpose of the check: changing the first weekday moves the day
        // to another cell although the date stays. 1 February 2009 goes from column 0 to column 6
        // when the week starts on Monday, and the current cell has to follow.
        Cal.SetStartOfWeek(c.Start);
        EXPECT_EQ(Cal.FirstDayOffset(), c.Offset);
        EXPECT_EQ(Cal.CellText(c.Col, c.Row), QString::number(c.Day));
        // The selected day is the current cell.
        EXPECT_EQ(Cal.Col(), c.Col);
        EXPECT_EQ(Cal.Row(), c.Row);
        // The stored month length has to agree with the one DaysInMonth returns.
        EXPECT_EQ(Cal.MonthDays(), Cal.DaysInMonth());
    }
}

TEST_F(CalendarModel, CellTexts) {
    Cal.SetSelectedDate(Date(2009, 2, 10));
    Cal.SetStartOfWeek(dowMonday);
    // Header: locale's abbreviated weekday names from the first column's day.
    EXPECT_EQ(Cal.CellText(0, 0), "Mon");
    EXPECT_EQ(Cal.CellText(6, 0), "Sun");
    // Empty cells before day 1 and after day 28.
    EXPECT_EQ(Cal.CellText(5, 1), "");
    // With Monday first the offset is -5, so column 5 of row 1 would be day 0 and stays empty, and
    // column 6 is day 1. At the other end, column 6 of row 5 would be day 29 of a 28-day month.
    EXPECT_EQ(Cal.CellText(6, 1), "1");
    EXPECT_EQ(Cal.CellText(5, 5), "28");
    EXPECT_EQ(Cal.CellText(6, 5), "");
    EXPECT_EQ(Cal.CellText(0, 6), "");

    // No update follows the change of locale, so the header names must be looked up when the text
    // is asked for. The next test's TPinnedEnvironment sets English again.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Cal.CellText(0, 0), "Mo.");
    EXPECT_EQ(Cal.CellText(6, 0), "So.");
}

TEST_F(CalendarModel, PropertyWritesCompareBeforeTheyRecompute) {
    struct TCase {
        const char* Name;
        // Takes the base class, yet the runs are still counted, because UpdateCalendar is virtual
        // and Cal is a TCountingCalendar.
        std::function<void(TVXCalendar&)> Write;
        int Updates;
    };
    // The rows share one calendar and build on each other. The rows for an unchanged value
    // therefore read the current one from the calendar instead of naming a constant.
    const TCase Cases[] = {
        {"same latitude", [](TVXCalendar& C) { C.SetLatitude(C.Latitude()); }, 0},
        {"new latitude", [](TVXCalendar& C) { C.SetLatitude(59.33f); }, 1},
        {"same longitude", [](TVXCalendar& C) { C.SetLongitude(C.Longitude()); }, 0},
        {"new longitude", [](TVXCalendar& C) { C.SetLongitude(-18.07f); }, 1},
        {"same start of week", [](TVXCalendar& C) { C.SetStartOfWeek(C.StartOfWeek()); }, 0},
        {"new start of week", [](TVXCalendar& C) { C.SetStartOfWeek(dowFriday); }, 1},
        {"SaturdayAsSunday only redraws", [](TVXCalendar& C) { C.SetSaturdayAsSunday(true); }, 0},
        {"DrawStyle only redraws", [](TVXCalendar& C) { C.SetDrawStyle(cdsMonoGrid); }, 0},
        {"colours only redraw", [](TVXCalendar& C) { C.SetTextColors(C.TextColors()); }, 0},
        {"same options", [](TVXCalendar& C) { C.SetCalendarOptions(C.CalendarOptions()); }, 0},
        {"new options",
         [](TVXCalendar& C) { C.SetCalendarOptions(Without(C.CalendarOptions(), coShowMarks)); },
         1},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TEventRecorder Rec(Cal);
        const int Before = Cal.Updates;
        c.Write(Cal);
        EXPECT_EQ(Cal.Updates - Before, c.Updates);
        EXPECT_EQ(Rec.Take(), "");  // none of these raises an event
    }
}

TEST_F(CalendarModel, DrawStyleSwitchesTheDefaultDrawing) {
    // The order enters cdsButtons twice and leaves it once for each of the other two styles, so
    // default drawing has to come back in both cases.
    for (TCalendarDrawStyle Style : {cdsButtons, cdsMonoGrid, cdsButtons, cdsColorGrid}) {
        Cal.SetDrawStyle(Style);
        EXPECT_EQ(Cal.DefaultDrawing(), Style != cdsButtons) << int(Style);
    }
}

TEST_F(CalendarModel, UseCurrentDateOption) {
    StartAt(At(2005, 6, 1, 8, 0));
    TCalendarOptions Off = Without(Cal.CalendarOptions(), coUseCurrentDate);
    Cal.SetCalendarOptions(Off);
    Cal.SetSelectedDate(At(2005, 6, 1, 8, 0));
    TEventRecorder Rec(Cal);

    TCalendarOptions On = Off;
    On.Include(coUseCurrentDate);
    Cal.SetCalendarOptions(On);  // from off to on: to today, without any event
    EXPECT_EQ(Rec.Take(), "");
    EXPECT_EQ(Cal.SelectedDate(), FixedNow());
    EXPECT_EQ(Cal.Year(), 2009);
    EXPECT_EQ(Cal.YearDay(), 41);
    // The season starts are not recomputed: still those of 2005.
    EXPECT_EQ(Cal.SpringStart(), std::floor(TimeFunc::SeasonStart(2005, 1)));

    Cal.SetSelectedDate(At(2005, 6, 1, 8, 0));
    Rec.Take();
    TCalendarOptions StillOn = On;
    // Another option changes here, so the write is not skipped as equal. That shows that the jump
    // to today depends on coUseCurrentDate going from off to on, not on any write that contains
    // it.
    StillOn.Exclude(coShowMarks);
    Cal.SetCalendarOptions(StillOn);  // already on: the date stays
    EXPECT_EQ(Cal.SelectedDate(), At(2005, 6, 1, 8, 0));
    EXPECT_EQ(Rec.Take(), "");
}

TEST_F(CalendarModel, GridLinesOption) {
    // What remains without coGridLines: the lines of the fixed cells and the focus drawing. The
    // option adds or removes goVertLine and goHorzLine and nothing else.
    const TGridOptions Fixed{goFixedVertLine, goFixedHorzLine, goDrawFocusSelected};
    Cal.SetCalendarOptions(Without(Cal.CalendarOptions(), coGridLines));
    EXPECT_EQ(Cal.Options(), Fixed);
    TCalendarOptions On = Cal.CalendarOptions();
    On.Include(coGridLines);
    Cal.SetCalendarOptions(On);
    EXPECT_EQ(Cal.Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                           goDrawFocusSelected}));
}

// A new state brings its own coordinates, replacing whatever latitude and longitude were set. Each
// row starts from the state of the row before, so every row after the first is a real change and
// raises B C.
TEST_F(CalendarModel, GermanStateWrite) {
    struct TCase {
        const char* Name;
        TGermanState State;
        float Latitude, Longitude;
        const char* Events;
    };
    const TCase Cases[] = {
        {"the state it has: nothing", gsNordrhein_Westfalen, 51.6f, -7.5f, ""},
        {"gsNone: -1, -1", gsNone, -1.0f, -1.0f, "B C"},
        {"gsBayern", gsBayern, 48.8f, -11.5f, "B C"},
        {"gsSachsen", gsSachsen, 51.0f, -14.0f, "B C"},
        {"gsSchleswig_Holstein", gsSchleswig_Holstein, 54.3f, -10.2f, "B C"},
        {"gsBremen", gsBremen, 53.1f, -8.8f, "B C"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TEventRecorder Rec(Cal);
        Cal.SetGermanState(c.State);
        EXPECT_EQ(Rec.Take(), c.Events);
        EXPECT_EQ(Cal.GermanState(), c.State);
        EXPECT_EQ(Cal.Latitude(), c.Latitude);
        EXPECT_EQ(Cal.Longitude(), c.Longitude);
        Cal.OnBeforeChange = Cal.OnChange = nullptr;
    }
}

TEST_F(CalendarModel, YearOutsideTheSeasonRangeIsRefusedBeforeItIsStored) {
    StartAt(At(2999, 6, 1, 8, 0));
    const TDateTime Before = Cal.SelectedDate();
    const std::int32_t Spring = Cal.SpringStart(), Winter = Cal.WinterStart();
    const std::uint16_t YearDay = Cal.YearDay();
    // The option has to be on before the refused write; if it were off, its clearing could not be
    // noticed. Switching it on may jump to today, so the saved date is assigned again afterwards.
    Cal.SetCalendarOptions([&] {
        TCalendarOptions O = Cal.CalendarOptions();
        O.Include(coUseCurrentDate);
        return O;
    }());
    Cal.SetSelectedDate(Before);
    const TCalendarOptions Options = Cal.CalendarOptions();
    TEventRecorder Rec(Cal);
    const int UpdatesBefore = Cal.Updates;
    // The season starts reach up to the year 3000. They have to be obtained before the year is
    // stored, or the exception would leave a date in 3001 beside the season starts of 2999.
    EXPECT_THROW(Cal.SetYear(3001), E_OutOfAlgorithRange);
    // Only the before-change event; the date, the season starts and the options stay.
    EXPECT_EQ(Rec.Take(), "B");
    EXPECT_EQ(Cal.SelectedDate(), Before);
    EXPECT_EQ(Cal.Year(), 2999);
    EXPECT_EQ(Cal.YearDay(), YearDay);
    EXPECT_EQ(Cal.SpringStart(), Spring);
    EXPECT_EQ(Cal.WinterStart(), Winter);
    EXPECT_EQ(Cal.CalendarOptions(), Options);
    EXPECT_EQ(Cal.Updates, UpdatesBefore);
    EXPECT_FALSE(Cal.Updating());
    // The calendar goes on working: the year of the range's end is taken.
    Cal.SetYear(3000);
    EXPECT_EQ(Rec.Take(), "B C M Y");
    EXPECT_EQ(Cal.Year(), 3000);
    EXPECT_EQ(Cal.SpringStart(), std::floor(TimeFunc::SeasonStart(3000, 1)));
}

TEST_F(CalendarModel, UpdatingIsSetOnlyWhileUpdateCalendarRuns) {
    bool SeenInside = false;
    Cal.OnChange = [&](QObject*) { SeenInside = Cal.Updating(); };
    // Day 10 is selected at this point, so 20 is a real change and OnChange does run.
    Cal.SetDay(20);
    EXPECT_FALSE(SeenInside);  // OnChange runs after UpdateCalendar
    EXPECT_FALSE(Cal.Updating());

    // A date-time that cannot be decoded is refused before UpdateCalendar runs.
    Cal.OnChange = nullptr;
    EXPECT_THROW(Cal.SetSelectedDate(1e12), DateUtils::EConvertError);
    EXPECT_FALSE(Cal.Updating());

    // A failure inside UpdateCalendar clears the flag too: switching coUseCurrentDate on
    // stores the clock's value directly, here one that cannot be decoded.
    DateUtils::SetClock([] { return 1e12; });
    // The option must be off first, because the clock is read when it goes from off to on.
    Cal.SetCalendarOptions(Without(Cal.CalendarOptions(), coUseCurrentDate));
    TCalendarOptions On = Cal.CalendarOptions();
    On.Include(coUseCurrentDate);
    // This route stores the date first and fails while decoding it during the update, so the flag
    // has to be cleared on the way out through the exception as well. If it stayed set, the
    // calendar would go on reporting an update in progress.
    EXPECT_THROW(Cal.SetCalendarOptions(On), DateUtils::EConvertError);
    EXPECT_FALSE(Cal.Updating());
}

TEST_F(CalendarModel, RefusedDateTimesLeaveTheCalendarAsItWas) {
    // A value that does not decode is refused with the library's error before it is stored:
    // the date and every derived value stay, and later writes and paints work.
    struct TCase {
        const char* Name;
        TDateTime Value;
    };
    // NaN needs its own row because every ordered comparison with it is false, so a plain test for
    // too small or too large lets it through. The last value is negative: cutting off its fraction
    // would give 1 January 0001, a valid day, while its floor is the day before.
    const TCase Cases[] = {
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"+infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
        {"1e300", 1e300},
        {"-1e300", -1e300},
        {"1 January 10000", Date(9999, 12, 31) + 1},
        {"the day before 1 January 0001", Date(1, 1, 1) - 0.5},
    };
    // With holidays and the astronomy on, so that every derived value is there to compare.
    TCalendarOptions O = Cal.CalendarOptions();
    O.Include(coCalcAstroData);
    O.Include(coCalcHolidays);
    Cal.SetCalendarOptions(O);
    StartAt(At(2009, 4, 12, 8, 0));
    const TDateTime Start = Cal.SelectedDate();
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TEventRecorder Rec(Cal);
        const int UpdatesBefore = Cal.Updates;
        EXPECT_THROW(Cal.SetSelectedDate(c.Value), DateUtils::EConvertError);
        // The before-change event comes before the value is checked, so a handler can see it
        // without any change following.
        EXPECT_EQ(Rec.Take(), "B");
        EXPECT_EQ(Cal.Updates, UpdatesBefore);
        EXPECT_EQ(Cal.SelectedDate(), Start);
        // 12 April is day 31 + 28 + 31 + 12 = 102. It is also Easter Sunday, which gives codes
        // other than 0 for the selected day and for the Monday after it, so a lost or recalculated
        // value would show.
        EXPECT_EQ(Cal.YearDay(), 102);
        EXPECT_EQ(Cal.HolidayCodes()[0], 8);  // Ostersonntag
        EXPECT_EQ(Cal.HolidayCodes()[13], 9);
        EXPECT_EQ(Cal.SpringStart(), Date(2009, 3, 20));
        EXPECT_FALSE(Cal.Updating());
        // Later writes, the click's and the keyboard's ways in, work as before.
        Cal.SetDay(13);
        EXPECT_EQ(Rec.Take(), "B C");
        Cal.ChangeMonth(+1);
        Cal.ChangeMonth(-1);
        // The selected day is now 13 April, at the clock's 10:30. Since the 12th is another day,
        // the assignment stores the start with its 08:00, and the next row begins from the same
        // value.
        Cal.SetSelectedDate(Start);
        ASSERT_EQ(Cal.SelectedDate(), Start);
        Cal.OnBeforeChange = Cal.OnChange = Cal.OnMonthChange = Cal.OnYearChange = nullptr;
        Cal.OnClick = nullptr;
    }
    // And the control still paints.
    QImage Image(Cal.size(), QImage::Format_ARGB32_Premultiplied);
    Cal.render(&Image);
    // April 2009 starts on a Wednesday, so with Sunday first the offset is -2, and column 0 of row
    // 3 holds -2 + 0 + 14 = 12.
    EXPECT_EQ(Cal.CellText(0, 3), "12");
}
