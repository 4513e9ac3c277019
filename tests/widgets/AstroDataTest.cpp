// Day astro data: the Moon's trend, the six times with the offset, the season and the sun
// sign, and the reuse of the astronomy across calls being bit-identical to computing afresh.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "CalendarTestSupport.h"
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

// The day's astronomy computed from the library directly, step by step as documented.
struct TFreshAstro {
    long double MoonDistance, MoonIllumination, SunDistance;
    std::uint8_t MoonTrend;
    TDateTime MoonRise, MoonSet, MoonTransit, SunRise, SunSet, SunTransit;
};

long double MinOfDay(TDateTime x) {
    const TDateTime D = std::floor(x);
    long double m = TimeFunc::MoonIlluminatedFraction(D);
    for (int i = 1; i <= 23; ++i) {
        const long double v =
            TimeFunc::MoonIlluminatedFraction(static_cast<TDateTime>(D + i / 24.0L));
        if (m > v) m = v;
    }
    return m;
}

TFreshAstro Fresh(TDateTime x, float Latitude, float Longitude, double TimeOffset) {
    const long double t = static_cast<long double>(TimeOffset) / 24;
    const long double Lat = Latitude, Long = Longitude;
    const auto Plus = [t](TDateTime v) { return static_cast<TDateTime>(v + t); };
    TFreshAstro R{};
    R.MoonDistance = TimeFunc::MoonDistanceKm(x);
    const long double y = MinOfDay(x - 1), d = MinOfDay(x), n = MinOfDay(x + 1);
    R.MoonTrend = y > d ? (n > d ? 0 : 3) : (n >= d ? 1 : 2);
    R.MoonRise = Plus(TimeFunc::CalcMoonRise(x, Lat, Long));
    R.MoonSet = Plus(TimeFunc::CalcMoonSet(x, Lat, Long));
    R.MoonTransit = Plus(TimeFunc::CalcMoonTransit(x, Lat, Long));
    R.MoonIllumination =
        TimeFunc::MoonIlluminatedFraction(static_cast<TDateTime>(std::floor(x) + t));
    R.SunDistance = TimeFunc::SunDistanceAU(x) * 149597869;
    R.SunRise = Plus(TimeFunc::CalcSunRise(x, Lat, Long));
    R.SunSet = Plus(TimeFunc::CalcSunSet(x, Lat, Long));
    R.SunTransit = Plus(TimeFunc::CalcSunTransit(x, Lat, Long));
    return R;
}

void ExpectSameAstro(const TVXCalendar& Cal, const TFreshAstro& F) {
    EXPECT_TRUE(SameBits(Cal.MoonDistance(), F.MoonDistance));
    EXPECT_TRUE(SameBits(Cal.MoonIllumination(), F.MoonIllumination));
    EXPECT_EQ(Cal.MoonTrend(), F.MoonTrend);
    EXPECT_TRUE(SameBits(Cal.MoonRise(), F.MoonRise));
    EXPECT_TRUE(SameBits(Cal.MoonSet(), F.MoonSet));
    EXPECT_TRUE(SameBits(Cal.MoonTransit(), F.MoonTransit));
    EXPECT_TRUE(SameBits(Cal.SunDistance(), F.SunDistance));
    EXPECT_TRUE(SameBits(Cal.SunRise(), F.SunRise));
    EXPECT_TRUE(SameBits(Cal.SunSet(), F.SunSet));
    EXPECT_TRUE(SameBits(Cal.SunTransit(), F.SunTransit));
}

// Seconds of the time of day of a date-time.
double SecondsOfDay(TDateTime x) { return (x - std::floor(x)) * 86400.0; }

class CalendarAstro : public ::testing::Test {
protected:
    TPinnedEnvironment Env;
    TVXCalendar Cal;
};

}  // namespace

TEST(MoonTrend, FromTheThreeDailyMinima) {
    struct TCase {
        long double y, d, n;
        std::uint8_t Trend;
        const char* Reading;
    };
    constexpr TCase Cases[] = {
        {0.10L, 0.01L, 0.05L, 0, "low point: around new moon"},
        {0.50L, 0.40L, 0.30L, 3, "falling: waning"},
        {0.50L, 0.40L, 0.40L, 3, "falling, then equal: still waning (n <= d)"},
        {0.30L, 0.40L, 0.50L, 1, "rising: waxing"},
        {0.40L, 0.40L, 0.50L, 1, "equal then rising: rising"},
        {0.40L, 0.40L, 0.40L, 1, "all equal: rising"},
        {0.30L, 0.40L, 0.40L, 1, "rising then equal: rising"},
        {0.90L, 0.99L, 0.95L, 2, "high point: around full moon"},
        {0.99L, 0.99L, 0.95L, 2, "equal then falling: high point"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Reading);
        EXPECT_EQ(TVXCalendar::MoonTrendOf(c.y, c.d, c.n), c.Trend);
    }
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

    for (double Offset : {2.0, -5.5, 12.0, -12.0, 5.75}) {
        SCOPED_TRACE(Offset);
        Cal.UpdateCalendar(Offset);
        const double Shift = Offset / 24;
        EXPECT_NEAR(Cal.SunRise() - Base.SunRise, Shift, 1e-9);
        EXPECT_NEAR(Cal.SunSet() - Base.SunSet, Shift, 1e-9);
        EXPECT_NEAR(Cal.SunTransit() - Base.SunTransit, Shift, 1e-9);
        EXPECT_NEAR(Cal.MoonRise() - Base.MoonRise, Shift, 1e-9);
        EXPECT_NEAR(Cal.MoonSet() - Base.MoonSet, Shift, 1e-9);
        EXPECT_NEAR(Cal.MoonTransit() - Base.MoonTransit, Shift, 1e-9);
        // Distances and trend do not move; the illumination is taken at 00:00 plus the offset.
        EXPECT_TRUE(SameBits(Cal.MoonDistance(), Base.MoonDistance));
        EXPECT_TRUE(SameBits(Cal.SunDistance(), Base.SunDistance));
        EXPECT_EQ(Cal.MoonTrend(), Base.MoonTrend);
        EXPECT_TRUE(SameBits(Cal.MoonIllumination(),
                             Fresh(Date(2004, 6, 21), 59.33f, -18.07f, Offset).MoonIllumination));
        EXPECT_FALSE(SameBits(Cal.MoonIllumination(), Base.MoonIllumination));
    }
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
    struct TStep {
        const char* Name;
        TDateTime Date;
        float Latitude, Longitude;
        double TimeOffset;
    };
    const TStep Steps[] = {
        {"first day, UT", At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 0},
        {"same day and place, +1 h", At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 1},
        {"same again, +1 h", At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 1},
        {"same, -5 h (illumination on the day before)", At(2009, 2, 10, 10, 30), 59.33f, -18.07f,
         -5},
        {"same, +5.5 h", At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 5.5},
        {"same, +12 h", At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 12},
        {"same, -12 h", At(2009, 2, 10, 10, 30), 59.33f, -18.07f, -12},
        {"same, +13.75 h", At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 13.75},
        {"other latitude", At(2009, 2, 10, 10, 30), 40.0f, -18.07f, 1},
        {"other longitude", At(2009, 2, 10, 10, 30), 40.0f, 74.0f, -5},
        {"back to the first place", At(2009, 2, 10, 10, 30), 59.33f, -18.07f, 1},
        {"next day", At(2009, 2, 11, 10, 30), 59.33f, -18.07f, 1},
        {"midnight sun: rise equals set", Date(2004, 6, 21), 69.0f, -18.0f, 2},
        {"midnight sun, other offset", Date(2004, 6, 21), 69.0f, -18.0f, -3.5},
        {"before 1900, with a time of day", At(1850, 4, 1, 18, 0), 51.5f, 0.1f, 1},
        {"before 1900, offset", At(1850, 4, 1, 18, 0), 51.5f, 0.1f, -8},
        {"southern hemisphere", At(2030, 12, 24, 6, 0), -33.9f, -151.2f, 10},
        {"the window's placeholder place", At(2030, 12, 24, 6, 0), 150.0f, 150.0f, 0},
    };
    for (const TStep& s : Steps) {
        SCOPED_TRACE(s.Name);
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
    // The midnight-sun day keeps rise and set exactly equal through the offset.
    Cal.SetLatitude(69.0f);
    Cal.SetLongitude(-18.0f);
    Cal.SetSelectedDate(Date(2004, 6, 21));
    Cal.UpdateCalendar(2);
    EXPECT_EQ(Cal.SunRise(), Cal.SunSet());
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

TEST_F(CalendarAstro, SeasonOfTheSelectedDay) {
    struct TCase {
        TDateTime Date;
        std::uint8_t Season;
        const char* Source;
    };
    const TCase Cases[] = {
        {Date(2009, 1, 1), 0, "1 January: winter"},
        {At(2009, 3, 19, 23, 59), 0, "day before the March equinox (20 March 11:44 UT)"},
        {Date(2009, 3, 20), 1, "the equinox day opens spring"},
        {At(2009, 6, 20, 23, 0), 1, "day before the June solstice (21 June 05:45 UT)"},
        {Date(2009, 6, 21), 2, "June solstice day"},
        {Date(2009, 9, 21), 2, "day before the September equinox (22 September 21:18 UT)"},
        {Date(2009, 9, 22), 3, "September equinox day"},
        {Date(2009, 12, 20), 3, "day before the December solstice (21 December 17:47 UT)"},
        {Date(2009, 12, 21), 0, "December solstice day"},
        {Date(2009, 12, 31), 0, "31 December"},
    };
    TCalendarOptions O = Cal.CalendarOptions();
    O.Exclude(coCalcAstroData);
    Cal.SetCalendarOptions(O);
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        Cal.SetSelectedDate(c.Date);
        EXPECT_EQ(Cal.Season(), c.Season);
    }
}

TEST_F(CalendarAstro, SeasonDaysBeforeNineteenHundredAreTheDaysTheInstantsFallIn) {
    // The December solstice of 1582 is -115789.92: 22 December 1582 at 01:56 UT.
    Cal.SetSelectedDate(At(1582, 12, 1, 12, 0));
    EXPECT_NEAR(TimeFunc::SeasonStart(1582, 0), -115789.9196, 1e-4);
    EXPECT_EQ(Cal.WinterStart(), Date(1582, 12, 22));

    // In 1850 the day before the March equinox, at noon, is still winter; truncating its
    // negative date-time would have put it on the equinox day.
    Cal.SetSelectedDate(At(1850, 6, 1, 12, 0));
    const TDateTime Spring = Cal.SpringStart();
    EXPECT_EQ(Spring, std::floor(TimeFunc::SeasonStart(1850, 1)));
    Cal.SetSelectedDate(Spring - 1 + 0.5);
    EXPECT_EQ(Cal.Season(), 0);
    Cal.SetSelectedDate(Spring + 0.5);
    EXPECT_EQ(Cal.Season(), 1);
}

TEST_F(CalendarAstro, ZodiacSignBoundaries) {
    struct TCase {
        int Y, M, D;
        std::uint8_t Sign;
        const char* Source;
    };
    constexpr TCase Cases[] = {
        {2009, 1, 1, 11, "1 January: Capricorn"},
        {2009, 1, 20, 11, "20 January: Capricorn"},
        {2009, 1, 21, 0, "21 January (day 21): Aquarius"},
        {2009, 2, 18, 0, "18 February: Aquarius"},
        {2009, 2, 19, 1, "19 February (day 50): Pisces"},
        {2009, 3, 21, 2, "21 March (day 80): Aries"},
        {2009, 4, 22, 3, "22 April (day 112): Taurus"},
        {2009, 5, 22, 4, "22 May (day 142): Gemini"},
        {2009, 6, 22, 5, "22 June (day 173): Cancer"},
        {2009, 7, 23, 6, "23 July (day 204): Leo"},
        {2009, 8, 24, 7, "24 August (day 236): Virgo"},
        {2009, 9, 24, 8, "24 September (day 267): Libra"},
        {2009, 10, 24, 9, "24 October (day 297): Scorpio"},
        {2009, 11, 23, 10, "23 November (day 327)"},
        {2009, 12, 20, 10, "20 December (day 354): Sagittarius"},
        {2009, 12, 21, 11, "21 December (day 355)"},
        {2009, 12, 31, 11, "31 December: Capricorn"},
        {2008, 12, 20, 11, "leap year: 20 December is day 355"},
        {2008, 12, 21, 11, "leap year: day 356"},
        {2008, 3, 20, 2, "leap year: 20 March is day 80"},
        {2008, 2, 18, 0, "leap year: 18 February is day 49"},
        {2008, 2, 19, 1, "leap year: 19 February is day 50"},
    };
    TCalendarOptions O = Cal.CalendarOptions();
    O.Exclude(coCalcAstroData);
    Cal.SetCalendarOptions(O);
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        Cal.SetSelectedDate(Date(c.Y, c.M, c.D));
        EXPECT_EQ(Cal.ZodiacSign(), c.Sign);
    }
}
