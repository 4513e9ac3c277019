// SPDX-License-Identifier: GPL-3.0-or-later
// Rise, transit and set of the Sun and the Moon.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "AstroTestSupport.h"
#include "TimeFunc.h"

using namespace TimeFunc;
using AstroTest::ClockSeconds;
using AstroTest::SecondsAfter;
using DateUtils::EncodeDate;

namespace {

using TEventFunction = TDateTime (*)(TDateTime, long double, long double);

// The six entry routines and the body and event code each stands for.
struct TEntryRoutine {
    const char* Name;
    TEventFunction Function;
    bool Sun;
    std::uint8_t Event;
};
const TEntryRoutine EntryRoutines[] = {
    {"CalcSunRise", CalcSunRise, true, 0},       {"CalcSunSet", CalcSunSet, true, 1},
    {"CalcSunTransit", CalcSunTransit, true, 2}, {"CalcMoonRise", CalcMoonRise, false, 0},
    {"CalcMoonSet", CalcMoonSet, false, 1},      {"CalcMoonTransit", CalcMoonTransit, false, 2},
};
const TEntryRoutine* const SunRoutines = EntryRoutines;  // the first three

struct TEventCase {
    int Y, M, D;
    TEventFunction Event;
    const char* Name;
    const char* Expected;  // UT, on the requested day
};

// 59.33 N 18.07 E. Pinned: the times this one-pass method gives with the library's positions,
// to the second, so that any change of the computation shows. They are not almanac times:
// against the sky the method (low-accuracy positions, one correction, no Delta T) is good to
// about a minute, the Moon's times to a few minutes.
constexpr long double Latitude = 59.33L;
constexpr long double Longitude = -18.07L;
const TEventCase EventCases[] = {
    {2004, 6, 21, CalcSunRise, "CalcSunRise", "01:30:48"},
    {2004, 6, 21, CalcSunSet, "CalcSunSet", "20:08:11"},
    {2004, 6, 21, CalcSunTransit, "CalcSunTransit", "10:49:30"},
    {2004, 12, 21, CalcSunRise, "CalcSunRise", "07:43:35"},
    {2004, 12, 21, CalcSunSet, "CalcSunSet", "13:48:17"},
    {2004, 12, 21, CalcSunTransit, "CalcSunTransit", "10:45:56"},
    {2004, 6, 21, CalcMoonRise, "CalcMoonRise", "04:32:13"},
    {2004, 6, 21, CalcMoonSet, "CalcMoonSet", "22:35:23"},
    {2004, 6, 21, CalcMoonTransit, "CalcMoonTransit", "13:47:08"},
    {2004, 12, 21, CalcMoonRise, "CalcMoonRise", "11:24:27"},
    {2004, 12, 21, CalcMoonSet, "CalcMoonSet", "01:34:54"},  // before the rise, same UT day
    {2004, 12, 21, CalcMoonTransit, "CalcMoonTransit", "18:59:15"},
};

void ExpectEvent(const TEventCase& c, TDateTime Date) {
    const TDateTime Day = EncodeDate(c.Y, c.M, c.D);
    const TDateTime Result = c.Event(Date, Latitude, Longitude);
    EXPECT_NEAR(SecondsAfter(Day, Result), ClockSeconds(c.Expected), 1.0);
}

// The Sun's altitude and hour angle (degrees, -180..180) at the moment T, from its apparent
// place and the sidereal time at T itself (Meeus (1991) eqs. 12.5 and 12.6).
struct TSunSeen {
    long double Altitude, HourAngle;
};
TSunSeen SunSeenAt(TDateTime T, long double Lat, long double Long) {
    TBodyPosition P;
    SunPosition(P, T);
    long double H = NormalizeDegrees(SiderealTime(T) - Long - P.RightAscension);
    if (H > 180) H -= 360;
    const long double h =
        ArcSinD(SinD(Lat) * SinD(P.Declination) + CosD(Lat) * CosD(P.Declination) * CosD(H));
    return {h, H};
}

}  // namespace

TEST(RiseTransitSet, WorkedTimesStockholm2004) {
    for (const auto& c : EventCases) {
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Y) + "-" + std::to_string(c.M) +
                     "-" + std::to_string(c.D));
        ExpectEvent(c, EncodeDate(c.Y, c.M, c.D));
    }
}

TEST(RiseTransitSet, SunIsOnTheHorizonAtRiseAndSetAndOnTheMeridianAtTransit) {
    // What the events mean (Meeus (1991) ch. 14): at rise and set the Sun's centre stands at
    // the standard altitude -0.8333 degrees, at transit its hour angle is 0. The Sun's place
    // is taken at the event itself, not interpolated, so this checks the interpolation and the
    // correction, most of all on the days around the jump of the right ascension from just
    // below 270 to just above -90 (18 h, the December solstice), where one of the two
    // differences of the three-point interpolation must wrap. The tolerances are the one-pass
    // method's agreement with its own positions (a few ten-thousandths of a degree on these
    // days), not an accuracy against the sky.
    struct TCase {
        int Y, M, D;
        const char* Source;
    };
    const TCase Cases[] = {
        {2004, 12, 20, "two days before the jump: no difference wraps"},
        {2004, 12, 21, "the day before the jump: the second difference wraps"},
        {2004, 12, 22, "the day after the jump: the first difference wraps"},
        {2004, 12, 23, "the jump two days back: no difference wraps"},
        {2024, 12, 21, "the day before the jump, 2024: the second difference wraps"},
        {2024, 12, 22, "the day after the jump, 2024: the first difference wraps"},
        {2004, 3, 20, "the right ascension crosses 0 h smoothly: no wrap"},
        {2004, 6, 21, "June solstice"},
        {2004, 9, 22, "September equinox"},
    };
    constexpr double AltitudeTolerance = 0.002, HourAngleTolerance = 0.001;  // degrees
    for (const auto& c : Cases) {
        SCOPED_TRACE(std::to_string(c.Y) + "-" + std::to_string(c.M) + "-" + std::to_string(c.D) +
                     ": " + c.Source);
        const TDateTime Day = EncodeDate(c.Y, c.M, c.D);
        for (const TEventFunction Event : {CalcSunRise, CalcSunSet}) {
            const TDateTime T = Event(Day, Latitude, Longitude);
            EXPECT_GE(T, Day);
            EXPECT_LT(T, Day + 1);
            EXPECT_NEAR(static_cast<double>(SunSeenAt(T, Latitude, Longitude).Altitude), -0.8333,
                        AltitudeTolerance)
                << (Event == CalcSunRise ? "rise" : "set");
        }
        const TDateTime Transit = CalcSunTransit(Day, Latitude, Longitude);
        EXPECT_GE(Transit, Day);
        EXPECT_LT(Transit, Day + 1);
        EXPECT_NEAR(static_cast<double>(SunSeenAt(Transit, Latitude, Longitude).HourAngle), 0,
                    HourAngleTolerance)
            << "transit";
    }
}

TEST(RiseTransitSet, EntryRoutinesAreTheGeneralRoutine) {
    for (const TDateTime D : {EncodeDate(2004, 6, 21), EncodeDate(2004, 12, 22) + 0.4}) {
        for (const auto& r : EntryRoutines) {
            SCOPED_TRACE(std::string(r.Name) + " " + std::to_string(D));
            EXPECT_EQ(r.Function(D, Latitude, Longitude),
                      RiseTransitSet(r.Sun, r.Event, D, Latitude, Longitude));
        }
    }
}

TEST(RiseTransitSet, UnknownEventCodesGiveZero) {
    const TDateTime D = EncodeDate(2004, 6, 21);
    for (std::uint8_t Event : {3, 4, 255}) {
        SCOPED_TRACE(Event);
        EXPECT_EQ(RiseTransitSet(true, Event, D, Latitude, Longitude), 0);
        EXPECT_EQ(RiseTransitSet(false, Event, D, Latitude, Longitude), 0);
    }
}

TEST(RiseTransitSet, MidnightSunGivesEqualRiseAndSet) {
    // 69 N 18 E on 21 June 2004: the Sun stays up. Rise and set are exactly equal (and far
    // from the day); the transit still falls on the day.
    const TDateTime D = EncodeDate(2004, 6, 21);
    const TDateTime Rise = CalcSunRise(D, 69, -18);
    const TDateTime Set = CalcSunSet(D, 69, -18);
    EXPECT_EQ(Rise, Set);
    EXPECT_GT(std::fabs(Rise - D), 2.0);
    // Pinned: this method's transit to the second, as in the worked times above.
    EXPECT_NEAR(SecondsAfter(D, CalcSunTransit(D, 69, -18)), ClockSeconds("10:49:47"), 1.0);
}

TEST(RiseTransitSet, PolarNightGivesEqualRiseAndSet) {
    // 75 N on 21 December 2004: the Sun stays below the horizon all day.
    const TDateTime D = EncodeDate(2004, 12, 21);
    EXPECT_EQ(CalcSunRise(D, 75, -18), CalcSunSet(D, 75, -18));
    const TDateTime Transit = CalcSunTransit(D, 75, -18);
    EXPECT_GE(Transit, D);
    EXPECT_LT(Transit, D + 1);
}

TEST(RiseTransitSet, FaultInTheCorrectionGivesMidnightForAllThree) {
    struct TCase {
        long double Latitude, Longitude;
        const char* Source;
    };
    const TCase Cases[] = {
        // Found by search for this day: with the Sun circumpolar, the rise correction starts
        // from the transit estimate, and at this longitude its hour angle is exactly 0, so
        // the correction divides by sin 0.
        {69, 0xb.393f494748b3611p+4L, "hour angle exactly 0 in the rise correction"},
        // The hour angle of the correction is beyond 2^31 turns: the reduction overflows.
        {59.33L, 1e12L, "rounding overflow in the correction's reduction"},
    };
    const TDateTime D = EncodeDate(2004, 6, 21);
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        for (const auto* r = SunRoutines; r != SunRoutines + 3; ++r) {
            SCOPED_TRACE(r->Name);
            EXPECT_EQ(r->Function(D + 0.7, c.Latitude, c.Longitude), D);
        }
    }
    // A longitude a hair away from the first one gives no fault: the transit is then not 0h.
    EXPECT_NE(CalcSunTransit(D, 69, 179.578L), D);
}

TEST(RiseTransitSet, KeepsTheCallersFloatingPointFlags) {
    const TDateTime D = EncodeDate(2004, 6, 21);
    std::feclearexcept(FE_ALL_EXCEPT);
    CalcSunRise(D, 69, 0xb.393f494748b3611p+4L);  // faults inside the guarded block
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0)
        << "a fault caught by the correction block does not leak";

    std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW);
    CalcMoonRise(D, Latitude, Longitude);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW),
              FE_DIVBYZERO | FE_OVERFLOW)
        << "flags the caller had raised before stay raised";
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(RiseTransitSet, TimeOfDayOfTheRequest) {
    const TDateTime D = EncodeDate(2004, 6, 21);
    const TDateTime Evening = D + 0.75;  // 18:00
    // The Sun does not depend on the time of day at all.
    for (const auto* r = SunRoutines; r != SunRoutines + 3; ++r) {
        SCOPED_TRACE(r->Name);
        EXPECT_EQ(r->Function(Evening, Latitude, Longitude), r->Function(D, Latitude, Longitude));
    }
    // For the Moon only the standard altitude changes, through the parallax at 18:00: the
    // transit (which does not use it) stays, rise and set move by well under a minute.
    EXPECT_EQ(CalcMoonTransit(Evening, Latitude, Longitude),
              CalcMoonTransit(D, Latitude, Longitude));
    for (TEventFunction Event : {CalcMoonRise, CalcMoonSet}) {
        const double Shift =
            SecondsAfter(Event(D, Latitude, Longitude), Event(Evening, Latitude, Longitude));
        EXPECT_NE(Shift, 0);
        EXPECT_LT(std::fabs(Shift), 60);
    }
}

TEST(RiseTransitSet, DaysBefore1900WithATimeOfDay) {
    // Before 1900 date-times are negative; a request with a time of day still belongs to the
    // day it falls in, not to the next one.
    struct TCase {
        int Y, M, D;
        double Time;
        const char* Source;
    };
    const TCase Cases[] = {
        {1850, 6, 21, 0.75, "midsummer 1850, asked at 18:00"},
        {1600, 12, 21, 0.25, "midwinter 1600, asked at 06:00"},
        {1899, 12, 29, 0.5, "the last days before the scale's origin"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        const TDateTime Day = EncodeDate(c.Y, c.M, c.D);
        ASSERT_LT(Day, 0);
        for (TEventFunction Event : {CalcSunRise, CalcSunSet, CalcSunTransit}) {
            const TDateTime AtTime = Event(Day + c.Time, Latitude, Longitude);
            EXPECT_EQ(AtTime, Event(Day, Latitude, Longitude));
            EXPECT_GT(AtTime, Day);
            EXPECT_LT(AtTime, Day + 1);
        }
        const TDateTime Transit = CalcMoonTransit(Day + c.Time, Latitude, Longitude);
        EXPECT_GT(Transit, Day - 0.1);
        EXPECT_LT(Transit, Day + 1.1);
    }
}
