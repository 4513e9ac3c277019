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

struct TEventCase {
    int Y, M, D;
    TEventFunction Event;
    const char* Name;
    const char* Expected;  // UT, on the requested day
};

// 59.33 N 18.07 E; the worked times, agreement within a second.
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

}  // namespace

TEST(RiseTransitSet, WorkedTimesStockholm2004) {
    for (const auto& c : EventCases) {
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Y) + "-" + std::to_string(c.M) +
                     "-" + std::to_string(c.D));
        ExpectEvent(c, EncodeDate(c.Y, c.M, c.D));
    }
}

TEST(RiseTransitSet, EntryRoutinesAreTheGeneralRoutine) {
    const TDateTime D = EncodeDate(2004, 6, 21);
    EXPECT_EQ(CalcSunRise(D, Latitude, Longitude), RiseTransitSet(true, 0, D, Latitude, Longitude));
    EXPECT_EQ(CalcSunSet(D, Latitude, Longitude), RiseTransitSet(true, 1, D, Latitude, Longitude));
    EXPECT_EQ(CalcSunTransit(D, Latitude, Longitude),
              RiseTransitSet(true, 2, D, Latitude, Longitude));
    EXPECT_EQ(CalcMoonRise(D, Latitude, Longitude),
              RiseTransitSet(false, 0, D, Latitude, Longitude));
    EXPECT_EQ(CalcMoonSet(D, Latitude, Longitude),
              RiseTransitSet(false, 1, D, Latitude, Longitude));
    EXPECT_EQ(CalcMoonTransit(D, Latitude, Longitude),
              RiseTransitSet(false, 2, D, Latitude, Longitude));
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
        EXPECT_EQ(CalcSunRise(D + 0.7, c.Latitude, c.Longitude), D);
        EXPECT_EQ(CalcSunSet(D + 0.7, c.Latitude, c.Longitude), D);
        EXPECT_EQ(CalcSunTransit(D + 0.7, c.Latitude, c.Longitude), D);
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
    EXPECT_EQ(CalcSunRise(Evening, Latitude, Longitude), CalcSunRise(D, Latitude, Longitude));
    EXPECT_EQ(CalcSunSet(Evening, Latitude, Longitude), CalcSunSet(D, Latitude, Longitude));
    EXPECT_EQ(CalcSunTransit(Evening, Latitude, Longitude), CalcSunTransit(D, Latitude, Longitude));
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
