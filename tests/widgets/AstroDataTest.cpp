// SPDX-License-Identifier: GPL-3.0-or-later
// Day astro data of the calendar: the six times of the local day, the fields kept while the
// option is off, the season of the selected day, and the calendar's values being those of a
// fresh computation by DayAstro and the local day's events (whose own rules are tested in
// tests/model).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "../model/AstroCacheSteps.h"
#include "CalendarTestSupport.h"
#include "DayAstro.h"
#include "LocalDay.h"
#include "TimeFunc.h"

using namespace CalendarTest;

namespace {

// Bit-for-bit equality (NaN included), for the values a cache must reproduce exactly.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool SameBits(long double a, long double b) {
    // x86-64 extended precision: 10 significant bytes, the rest is padding.
    return std::memcmp(&a, &b, 10) == 0;
}

// The day's astronomy computed afresh for the calendar's place and offset.
struct TFreshAstro {
    DayAstro::TMoonData Moon;
    DayAstro::TSunData Sun;
    DayModel::TLocalEvents Events;
};

TFreshAstro Fresh(TDateTime x, float Latitude, float Longitude, double TimeOffset) {
    const DayModel::TUtcOffset Offset{TimeOffset};
    DayModel::TEventCache NewCache;
    return {DayAstro::MoonData(x, Offset.Days()), DayAstro::SunData(x),
            NewCache.LocalDayEvents(x, {Latitude, Longitude}, Offset)};
}

// The calendar's value of an event: NaN where the local day has none.
TDateTime Value(const std::optional<TDateTime>& Event) {
    return Event ? *Event : std::numeric_limits<TDateTime>::quiet_NaN();
}

void ExpectSameAstro(const TVXCalendar& Cal, const TFreshAstro& F) {
    using namespace DayModel;
    EXPECT_TRUE(SameBits(Cal.MoonDistance(), F.Moon.Distance));
    EXPECT_TRUE(SameBits(Cal.MoonIllumination(), F.Moon.Illumination));
    EXPECT_EQ(Cal.MoonTrend(), F.Moon.Trend);
    EXPECT_TRUE(SameBits(Cal.MoonRise(), Value(F.Events[evMoonRise])));
    EXPECT_TRUE(SameBits(Cal.MoonSet(), Value(F.Events[evMoonSet])));
    EXPECT_TRUE(SameBits(Cal.MoonTransit(), Value(F.Events[evMoonTransit])));
    EXPECT_TRUE(SameBits(Cal.SunDistance(), F.Sun.Distance));
    EXPECT_TRUE(SameBits(Cal.SunRise(), Value(F.Events[evSunRise])));
    EXPECT_TRUE(SameBits(Cal.SunSet(), Value(F.Events[evSunSet])));
    EXPECT_TRUE(SameBits(Cal.SunTransit(), Value(F.Events[evSunTransit])));
}

// Seconds of the time of day of a date-time.
double SecondsOfDay(TDateTime x) { return (x - std::floor(x)) * 86400.0; }

class CalendarAstro : public ::testing::Test {
protected:
    TPinnedEnvironment Env;
    TVXCalendar Cal;
};

}  // namespace

TEST(MoonTrend, TheCalendarsHelperIsTheModels) {
    // The cases themselves are in tests/model/DayAstroTest.cpp.
    const long double Minima[] = {0.01L, 0.40L, 0.99L};
    for (long double y : Minima)
        for (long double d : Minima)
            for (long double n : Minima)
                EXPECT_EQ(TVXCalendar::MoonTrendOf(y, d, n), DayAstro::MoonTrendOf(y, d, n));
}

TEST_F(CalendarAstro, TrendAroundTheNewMoonOfJanuary2009) {
    // New moon 26 January 2009, 07:55 UT.
    struct TCase {
        int Day;
        std::uint8_t Trend;
    };
    constexpr TCase Cases[] = {{25, 3}, {26, 0}, {27, 1}, {28, 1}};
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Day);
        Cal.SetSelectedDate(At(2009, 1, c.Day, 12, 0));
        EXPECT_EQ(Cal.MoonTrend(), c.Trend);
    }
}

TEST_F(CalendarAstro, TimeOffsetShiftsTheSixTimes) {
    Cal.SetLatitude(59.33f);
    Cal.SetLongitude(-18.07f);
    Cal.SetSelectedDate(Date(2004, 6, 21));

    // With offset 0 the times are the library's universal times (Meeus's method; worked values
    // for 59.33 N 18.07 E, 21 June 2004, to within a second).
    Cal.UpdateCalendar(0);
    struct TWorked {
        const char* Name;
        TDateTime Value;
        int H, M, S;
    };
    const TWorked Worked[] = {
        {"sun rise", Cal.SunRise(), 1, 30, 48},
        {"sun set", Cal.SunSet(), 20, 8, 11},
        {"sun transit", Cal.SunTransit(), 10, 49, 30},
        {"moon rise", Cal.MoonRise(), 4, 32, 13},
        {"moon set", Cal.MoonSet(), 22, 35, 23},
        {"moon transit", Cal.MoonTransit(), 13, 47, 8},
    };
    for (const TWorked& w : Worked) {
        SCOPED_TRACE(w.Name);
        EXPECT_EQ(std::floor(w.Value), Date(2004, 6, 21));
        EXPECT_NEAR(SecondsOfDay(w.Value), w.H * 3600 + w.M * 60 + w.S, 1.0);
    }
    const TFreshAstro Base = Fresh(Cal.SelectedDate(), 59.33f, -18.07f, 0);
    ExpectSameAstro(Cal, Base);

    // With an offset they are the events of the local day, in local time (the rule's cases
    // are in tests/model/LocalDayTest.cpp).
    for (double Offset : {2.0, -5.5, 12.0, -12.0, 5.75}) {
        SCOPED_TRACE(Offset);
        Cal.UpdateCalendar(Offset);
        ExpectSameAstro(Cal, Fresh(Cal.SelectedDate(), 59.33f, -18.07f, Offset));
        for (const TDateTime Local : {Cal.SunRise(), Cal.SunSet(), Cal.SunTransit(), Cal.MoonRise(),
                                      Cal.MoonSet(), Cal.MoonTransit()})
            if (!std::isnan(Local)) {
                EXPECT_EQ(std::floor(Local), Date(2004, 6, 21));
            }
        // Distances and trend do not move; the illumination is taken at 00:00 plus the offset.
        EXPECT_TRUE(SameBits(Cal.MoonDistance(), Base.Moon.Distance));
        EXPECT_TRUE(SameBits(Cal.SunDistance(), Base.Sun.Distance));
        EXPECT_EQ(Cal.MoonTrend(), Base.Moon.Trend);
        EXPECT_FALSE(SameBits(Cal.MoonIllumination(), Base.Moon.Illumination));
    }
    // At +2 h the sun's three events are the UT ones two hours later, all on the same day.
    Cal.UpdateCalendar(2);
    EXPECT_NEAR(Cal.SunRise() - Value(Base.Events[DayModel::evSunRise]), 2.0 / 24, 1e-9);
    EXPECT_NEAR(Cal.SunSet() - Value(Base.Events[DayModel::evSunSet]), 2.0 / 24, 1e-9);
}

TEST_F(CalendarAstro, TimeOfDayMovesOnlyTheDistances) {
    Cal.SetSelectedDate(At(2009, 3, 5, 1, 0));
    const long double Illumination = Cal.MoonIllumination(), MoonKm = Cal.MoonDistance(),
                      SunKm = Cal.SunDistance();
    const std::uint8_t Trend = Cal.MoonTrend();
    // Another time of the same day through a day change and back.
    Cal.SetSelectedDate(At(2009, 3, 6, 1, 0));
    Cal.SetSelectedDate(At(2009, 3, 5, 22, 0));
    EXPECT_TRUE(SameBits(Cal.MoonIllumination(), Illumination));
    EXPECT_EQ(Cal.MoonTrend(), Trend);
    EXPECT_NE(Cal.MoonDistance(), MoonKm);
    EXPECT_NE(Cal.SunDistance(), SunKm);
}

TEST_F(CalendarAstro, WithoutTheOptionTheAstroFieldsStay) {
    Cal.SetSelectedDate(At(2009, 3, 5, 1, 0));
    const TFreshAstro Before = Fresh(Cal.SelectedDate(), Cal.Latitude(), Cal.Longitude(), 0);
    TCalendarOptions O = Cal.CalendarOptions();
    O.Exclude(coCalcAstroData);
    Cal.SetCalendarOptions(O);
    Cal.SetSelectedDate(At(2009, 8, 25, 1, 0));
    Cal.UpdateCalendar(3);
    ExpectSameAstro(Cal, Before);
    // Season and sun sign still follow the day.
    EXPECT_EQ(Cal.Season(), 2);
    EXPECT_EQ(Cal.ZodiacSign(), 7);
}

TEST_F(CalendarAstro, ReuseIsBitIdenticalToAFreshComputation) {
    for (const AstroCacheSteps::TStep& s : AstroCacheSteps::Steps) {
        SCOPED_TRACE(s.Name);
        // The calendar's date setter compares whole days and keeps its date-time for a
        // write of the same day: the model's row of another time of that day has no
        // counterpart here.
        if (std::floor(s.Date) == std::floor(Cal.SelectedDate()) && s.Date != Cal.SelectedDate())
            continue;
        Cal.SetLatitude(s.Latitude);
        Cal.SetLongitude(s.Longitude);
        Cal.SetSelectedDate(s.Date);
        ASSERT_EQ(Cal.SelectedDate(), s.Date);
        Cal.UpdateCalendar(s.TimeOffset);
        ExpectSameAstro(Cal, Fresh(s.Date, s.Latitude, s.Longitude, s.TimeOffset));
        // Once more with the same inputs, as the window does.
        Cal.UpdateCalendar(s.TimeOffset);
        ExpectSameAstro(Cal, Fresh(s.Date, s.Latitude, s.Longitude, s.TimeOffset));
    }
    // The midnight-sun day has no sun rise or set, whatever the offset, and its transit.
    Cal.SetLatitude(69.0f);
    Cal.SetLongitude(-18.0f);
    Cal.SetSelectedDate(Date(2004, 6, 21));
    Cal.UpdateCalendar(2);
    EXPECT_TRUE(std::isnan(Cal.SunRise()));
    EXPECT_TRUE(std::isnan(Cal.SunSet()));
    EXPECT_EQ(std::floor(Cal.SunTransit()), Date(2004, 6, 21));
}

// The values are computed when read, for the last update: a place and an offset written in
// steps with nothing read between, and the fraction read before the place changes again,
// leave the values of the last update alone.
TEST_F(CalendarAstro, ValuesReadLaterAreThoseOfTheLastUpdate) {
    Cal.SetSelectedDate(At(2009, 3, 5, 1, 0));
    Cal.SetLatitude(150);
    Cal.SetLongitude(150);
    Cal.SetLatitude(59.33f);
    Cal.SetLongitude(-18.07f);
    Cal.UpdateCalendar(2);
    const TFreshAstro First = Fresh(Cal.SelectedDate(), 59.33f, -18.07f, 2);
    EXPECT_TRUE(SameBits(Cal.MoonIllumination(), First.Moon.Illumination));
    Cal.SetLatitude(-33.9f);
    Cal.UpdateCalendar(2);
    ExpectSameAstro(Cal, Fresh(Cal.SelectedDate(), -33.9f, -18.07f, 2));
    Cal.SetSelectedDate(At(2009, 3, 6, 1, 0));
    Cal.UpdateCalendar(-5);
    ExpectSameAstro(Cal, Fresh(Cal.SelectedDate(), -33.9f, -18.07f, -5));
}

TEST_F(CalendarAstro, MonthChangeOfTheWindowGivesTheFreshValues) {
    // The window's handler runs UpdateCalendar with its offset inside OnChange and once more after.
    const double TimeOffset = 2;
    Cal.SetLatitude(59.33f);
    Cal.SetLongitude(-18.07f);
    Cal.OnChange = [&](QObject*) { Cal.UpdateCalendar(TimeOffset); };
    Cal.SetMonth(5);
    Cal.UpdateCalendar(TimeOffset);
    ExpectSameAstro(Cal, Fresh(Cal.SelectedDate(), 59.33f, -18.07f, TimeOffset));
    EXPECT_EQ(Cal.Month(), 5);
}

TEST_F(CalendarAstro, SeasonAndSignOfTheSelectedDay) {
    // The calendar classifies its selected day by the season days of the displayed year;
    // the rules' own cases are in tests/model/SeasonsTest.cpp.
    struct TCase {
        TDateTime Date;
        std::uint8_t Season, Sign;
        const char* Source;
    };
    const TCase Cases[] = {
        {At(2009, 3, 19, 23, 59), 0, 1, "day before the March equinox (20 March 11:44 UT)"},
        {Date(2009, 3, 20), 1, 1, "the equinox day opens spring; Pisces until 20 March"},
        {Date(2009, 6, 21), 2, 4, "June solstice day, Gemini"},
        {Date(2009, 9, 22), 3, 7, "September equinox day, Virgo"},
        {Date(2009, 12, 21), 0, 11, "December solstice day, Capricorn"},
    };
    TCalendarOptions O = Cal.CalendarOptions();
    O.Exclude(coCalcAstroData);
    Cal.SetCalendarOptions(O);
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        Cal.SetSelectedDate(c.Date);
        EXPECT_EQ(Cal.Season(), c.Season);
        EXPECT_EQ(Cal.ZodiacSign(), c.Sign);
    }
}

TEST_F(CalendarAstro, SeasonDaysBeforeNineteenHundredAreTheDaysTheInstantsFallIn) {
    // The December solstice of 1582 is -115789.92: 22 December 1582 at 01:56 UT.
    Cal.SetSelectedDate(At(1582, 12, 1, 12, 0));
    EXPECT_NEAR(TimeFunc::SeasonStart(1582, 0, 0), -115789.9196, 1e-4);
    EXPECT_EQ(Cal.WinterStart(), Date(1582, 12, 22));

    // In 1850 the day before the March equinox, at noon, is still winter; truncating its
    // negative date-time would have put it on the equinox day.
    Cal.SetSelectedDate(At(1850, 6, 1, 12, 0));
    const TDateTime Spring = Cal.SpringStart();
    EXPECT_EQ(Spring, std::floor(TimeFunc::SeasonStart(1850, 1, 0)));
    Cal.SetSelectedDate(Spring - 1 + 0.5);
    EXPECT_EQ(Cal.Season(), 0);
    Cal.SetSelectedDate(Spring + 0.5);
    EXPECT_EQ(Cal.Season(), 1);
}
