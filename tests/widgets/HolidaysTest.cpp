// SPDX-License-Identifier: GPL-3.0-or-later
// Holidays in the calendar: the selected day's code and name, the codes of the displayed
// month, the option, and the season days of the displayed year. The rules' own cases are in
// tests/model/HolidaysTest.cpp.
#include <gtest/gtest.h>

#include "../model/HolidayCases.h"
#include "CalendarTestSupport.h"
#include "Holidays.h"
#include "Seasons.h"

using namespace CalendarTest;
using namespace HolidayCases;

namespace {

class CalendarHolidays : public ::testing::Test {
protected:
    TPinnedEnvironment Env;
    TVXCalendar Cal;

    void SetUp() override {
        TCalendarOptions O = Cal.CalendarOptions();
        O.Exclude(coCalcAstroData);
        O.Include(coCalcHolidays);
        Cal.SetCalendarOptions(O);
    }
    // Displays a year, so that the season starts are those of that year.
    void ShowYear(int Y) { Cal.SetSelectedDate(Date(Y, 7, 7)); }
    void SetOption(TCalendarOption Option, bool On) {
        TCalendarOptions O = Cal.CalendarOptions();
        if (On)
            O.Include(Option);
        else
            O.Exclude(Option);
        Cal.SetCalendarOptions(O);
    }
    // Entries 1..31 as the model gives them for the displayed month.
    void ExpectDayCodesOf(TGermanState State, int Y, int M) {
        const auto Expected = Holidays::MonthHolidayCodes(State, Y, M, Seasons::SeasonDaysOf(Y));
        for (int d = 1; d <= 31; ++d)
            EXPECT_EQ(Cal.HolidayCodes()[static_cast<std::size_t>(d)],
                      Expected[static_cast<std::size_t>(d)])
                << d;
    }
};

}  // namespace

TEST_F(CalendarHolidays, CodesOfTheDisplayedYear) {
    ShowYear(2009);
    for (const THolidayCase& c : Holidays2009None) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(Cal.HolidayCodeFor(gsNone, Date(2009, c.Month, c.Day)), c.Code);
    }
    for (const THolidayCase& c : Holidays2009Bayern) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Date(2009, c.Month, c.Day)), c.Code);
    }
    EXPECT_EQ(TVXCalendar::EasterSunday(2009), Holidays::EasterSunday(2009));
    EXPECT_EQ(TVXCalendar::EasterSunday(2100), Holidays::EasterSunday(2100));
}

TEST_F(CalendarHolidays, NamesOfTheSelectedDay) {
    ShowYear(2009);
    Cal.SetGermanState(gsSachsen);
    const THolidayCase* Tables[][2] = {
        {std::begin(Holidays2009None), std::end(Holidays2009None)},
        {std::begin(Holidays2009Sachsen), std::end(Holidays2009Sachsen)},
    };
    for (auto& Table : Tables)
        for (const THolidayCase* c = Table[0]; c != Table[1]; ++c) {
            // Sachsen has its own rows for the days the state lists decide.
            const bool StateDecides =
                Table[0] == std::begin(Holidays2009None) &&
                ((c->Month == 10 && c->Day == 31) || (c->Month == 11 && c->Day == 18));
            if (StateDecides) continue;
            SCOPED_TRACE(c->Source);
            Cal.SetSelectedDate(Date(2009, c->Month, c->Day));
            EXPECT_EQ(Cal.HolidayCodes()[0], c->Code);
            EXPECT_EQ(Cal.HolidayName(), QString::fromUtf8(c->Name));
        }
}

TEST_F(CalendarHolidays, NameIsEmptyWithoutTheOption) {
    ShowYear(2009);
    Cal.SetSelectedDate(Date(2009, 12, 25));
    EXPECT_EQ(Cal.HolidayName(), "1. Weihnachtstag");
    TCalendarOptions O = Cal.CalendarOptions();
    O.Exclude(coCalcHolidays);
    Cal.SetCalendarOptions(O);
    EXPECT_EQ(Cal.HolidayName(), "");
    EXPECT_EQ(Cal.HolidayCodes()[0], 5);  // entry 0 is left as it was
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Date(2009, 12, 25)), 0);
    EXPECT_EQ(Cal.HolidayCodeFor(gsNone, Date(2009, 1, 1)), 0);
}

TEST_F(CalendarHolidays, DayCodesFollowTheDisplayedMonthWithoutAPaint) {
    // The calendar is never shown here: UpdateCalendar and the year step keep the codes.
    Cal.SetSelectedDate(Date(2009, 4, 20));
    ExpectDayCodesOf(gsNordrhein_Westfalen, 2009, 4);
    EXPECT_EQ(Cal.HolidayCodes()[12], 8);  // Ostersonntag
    EXPECT_EQ(Cal.HolidayCodes()[5], -8);  // Palmsonntag
    Cal.SetMonth(6);                       // a month step
    ExpectDayCodesOf(gsNordrhein_Westfalen, 2009, 6);
    EXPECT_EQ(Cal.HolidayCodes()[11], 13);  // Fronleichnam in Nordrhein-Westfalen
    EXPECT_EQ(Cal.HolidayCodes()[12], 0);   // April's codes are gone
    Cal.SetGermanState(gsSachsen);
    ExpectDayCodesOf(gsSachsen, 2009, 6);
    EXPECT_EQ(Cal.HolidayCodes()[11], 0);
    Cal.ChangeMonth(-1);  // back to May
    ExpectDayCodesOf(gsSachsen, 2009, 5);
    Cal.SetMonth(2);  // 28 days: the entries past the end are 0
    ExpectDayCodesOf(gsSachsen, 2009, 2);
    EXPECT_EQ(Cal.HolidayCodes()[29], 0);

    // A year step without a month step: the season rows follow the new year's days.
    Cal.SetSelectedDate(Date(2009, 3, 10));
    EXPECT_EQ(Cal.HolidayCodes()[20], -21);  // spring 2009: 20 March 11:44 UT
    Cal.SetSelectedDate(Date(1999, 3, 10));
    ExpectDayCodesOf(gsSachsen, 1999, 3);
    EXPECT_EQ(Cal.HolidayCodes()[21], -21);  // spring 1999: 21 March 01:46 UT
    EXPECT_EQ(Cal.HolidayCodes()[20], 0);

    // Without the option every entry of the month is 0; back on, the codes return.
    SetOption(coCalcHolidays, false);
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(Cal.HolidayCodes()[static_cast<std::size_t>(d)], 0) << d;
    SetOption(coCalcHolidays, true);
    ExpectDayCodesOf(gsSachsen, 1999, 3);
}

TEST_F(CalendarHolidays, BeforeNineteenHundredOnlySeasonStarts) {
    ShowYear(1850);
    const TDateTime Spring = Cal.SpringStart();
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Spring), -21);
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Cal.WinterStart()), -24);
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Date(1850, 12, 25)), 0);
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Date(1850, 1, 1)), 0);
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, TVXCalendar::EasterSunday(1850)), 0);
}
