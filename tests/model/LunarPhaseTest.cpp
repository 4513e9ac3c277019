// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "DateUtils.h"
#include "LunarPhase.h"

using namespace LunarPhase;

namespace {

// The initializer runs day, month, year, the reverse of the parameters, so the cases below can be
// written year first. The casts are needed because braces refuse a narrowing conversion from int.
TPhaseDate Date(int Year, int Month, int Day) {
    return {static_cast<std::uint16_t>(Day), static_cast<std::uint16_t>(Month),
            static_cast<std::uint16_t>(Year)};
}

// The 32 January and 1 February 2000 rows expect one number, 2451576. They pin that a day past the
// month's end counts on into the next month instead of being rejected.
struct TDayNumberCase {
    int Y, M, D;
    std::int32_t Expected;
    const char* Source;
};
constexpr TDayNumberCase DayNumberCases[] = {
    {2000, 1, 1, 2451545, "JD 2451545.0 is 1 January 2000 at noon (J2000.0)"},
    {1600, 1, 1, 2305448, "first year of the year list"},
    {2999, 12, 31, 2816787, "last day of the year list"},
    {2000, 2, 29, 2451604, "leap day of a century leap year"},
    {2000, 3, 1, 2451605, "the day after the leap day"},
    {2000, 1, 32, 2451576, "day 32 of January is linear in the day: 1 February 2000"},
    {2000, 2, 1, 2451576, "1 February 2000, the same day as day 32 of January"},
    {1, 1, 1, 1721426, "1 January AD 1 (proleptic Gregorian); year 0 after the shift"},
};

TEST(LunarPhase, DayNumber) {
    for (const auto& c : DayNumberCases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(DayNumber(c.Y, c.M, c.D), c.Expected);
    }
}

// Expected is the day's MoonAge times 10000, rounded to a whole number. It is 0 at mean new moon
// and 10000 at mean full moon, so it falls while the moon wanes and rises while it waxes.
struct TAgeCase {
    int Y, M, D;
    int Expected;
    const char* Source;
};
// A turning point can give two neighbouring days one value: 10 and 11 February 1660 lie on either
// side of a new moon and both give 339. Code that compares a day with the next must therefore
// settle what equality means.
constexpr TAgeCase AgeCases[] = {
    {2000, 1, 1, 3426, "1 January 2000, waning"},
    {2000, 1, 2, 2748, "2 January 2000"},
    {2000, 1, 6, 39, "6 January 2000, mean new moon"},
    {2000, 1, 7, 638, "7 January 2000"},
    {2000, 1, 21, 9880, "21 January 2000, mean full moon"},
    {2000, 1, 22, 9203, "22 January 2000"},
    {1607, 1, 31, 2411, "31 January 1607: 2412 without the 40-bit rounding"},
    {1614, 9, 26, 4636, "26 September 1614"},
    {1622, 5, 22, 8317, "22 May 1622, another day the 40-bit rounding moves (exact arithmetic)"},
    {1660, 2, 10, 339, "10 February 1660, a turning point: the same value as the next day"},
    {1660, 2, 11, 339, "11 February 1660"},
};

TEST(LunarPhase, AgeValue) {
    for (const auto& c : AgeCases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(AgeValue(Date(c.Y, c.M, c.D)), c.Expected);
    }
}

// The comparison is exact on purpose. A tolerance would hide the loss of the 40-bit step, which
// shows in AgeValue as well: 0.24114990234375 gives 2411, while anything above 0.24115 gives 2412.
TEST(LunarPhase, MoonAgeKeepsTheFortyBitLunationCount) {
    // The value of 31 January 1607 is exact in binary once the lunation count has been
    // rounded to 40 significant bits; the unrounded product lands above 0.24115.
    EXPECT_EQ(MoonAge(Date(1607, 1, 31)), 0.24114990234375L);
}

// The lunation count rounded to 40 bits by integer arithmetic on the significand, as a
// check on the model's own rounding over every day of the calendar's years.
long double ReferenceMoonAge(int Year, int Month, int Day) {
    // The count of lunations, whole at mean full moon. For 1 January 2000 the day number 2451545
    // gives about 83017.3287.
    const long double x =
        (static_cast<long double>(DayNumber(Year, Month, Day)) + 4.867L) * 0.033863202145030677L;
    int e = 0;
    const long double m = std::frexp(x, &e);  // x = m * 2^e, m in [0.5, 1)
    // Scaling by 2^64 moves the 64 significant bits of an extended long double into an integer, so
    // the rounding below needs no floating-point step. The conversion to unsigned relies on x
    // being positive.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
    // Shifting out 24 of the 64 bits leaves 40. The mask on the next line picks out those 24 bits,
    // and 0x800000 is exactly half of their range.
    std::uint64_t held40 = significand >> 24;
    if ((significand & 0xFFFFFFu) >= 0x800000u)  // ties away from zero: x is positive
        ++held40;
    // Between 1600 and 2999 the count lies between 65536 and 131072, so e is 17 and 23 of the 40
    // bits fall after the binary point. A carry that takes held40 to 2^40 does no harm, as it is
    // scaled like any other value.
    const long double held = std::ldexp(static_cast<long double>(held40), e - 40);
    const long double phi = held - std::floor(held);
    // Folds the fraction so that a whole count gives 1 and a half gives 0. On 1 January 2000 the
    // fraction 0.3287 becomes 0.3426, the 3426 of AgeCases.
    return std::fabs(2.0L * phi - 1.0L);
}

TEST(LunarPhase, MoonAgeOverTheCalendarYears) {
    // The sum of every day's value 1600..2999, from exact rational arithmetic (the decimal
    // constants taken as exact, the 40-bit rounding and the halves-to-even step done on
    // fractions): an outside check on the product and the rounding steps together.
    constexpr std::int64_t ExactSum = 2556687410;
    // The total is above 2147483647, so a 32-bit sum would overflow.
    std::int64_t sum = 0;
    // Starting from the last day of 1599 puts the step into 1 January 1600 under the same limit as
    // the others.
    int previous = AgeValue(Date(1599, 12, 31));
    for (int y = 1600; y <= 2999; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DateUtils::DaysInMonth(y, m); ++d) {
                const long double age = MoonAge(Date(y, m, d));
                const int value = AgeValue(Date(y, m, d));
                // About 677 a day, never more than 20000 / 29.53058 rounded up.
                if (age != ReferenceMoonAge(y, m, d) || value < 0 || value > 10000 ||
                    std::abs(value - previous) > 678) {
                    // One failure ends the test, since a wrong constant would otherwise report on
                    // a large part of the 511340 days.
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": MoonAge " << age
                                  << ", reference " << ReferenceMoonAge(y, m, d) << ", value "
                                  << value << " after " << previous;
                    return;
                }
                previous = value;
                sum += value;
            }
        }
    }
    EXPECT_EQ(sum, ExactSum);
}

// Both limits belong to the row. In each table the rows join without a gap from 0 to 10000, so a
// moved limit breaks the row on either side of it.
struct TSlotRange {
    int First, Last, Slot;
};
// The two tables of the phase slots, row by row.
constexpr TSlotRange WaxingRanges[] = {
    {0, 349, 1},      {350, 499, 2},    {500, 791, 3},    {792, 1583, 4},   {1584, 2375, 5},
    {2376, 3167, 6},  {3168, 3959, 7},  {3960, 4751, 8},  {4752, 5543, 9},  {5544, 6335, 10},
    {6336, 7127, 11}, {7128, 7919, 12}, {7920, 8579, 14}, {8580, 9294, 15}, {9295, 10000, 16},
};
// Waning slots run backwards, from 31 down to 17, as the value falls towards new moon from the
// other side. Slots 18 and 20 do not occur, and 0 to 349 share slot 1 with the waxing table. The
// limits differ near full moon: 8580 starts a row when waxing, 8712 when waning.
constexpr TSlotRange WaningRanges[] = {
    {0, 349, 1},      {350, 791, 31},   {792, 1583, 30},  {1584, 2375, 29},  {2376, 3167, 28},
    {3168, 3959, 27}, {3960, 4751, 26}, {4752, 5543, 25}, {5544, 6335, 24},  {6336, 7127, 23},
    {7128, 7919, 22}, {7920, 8711, 21}, {8712, 9294, 19}, {9295, 10000, 17},
};

// The second argument only sets the direction, so it may leave the scale: 10000 + 677 still means
// waxing and 349 - 677 still means waning.
TEST(LunarPhase, PhaseSlotTablesAtEveryRowLimit) {
    for (const auto& r : WaxingRanges) {
        SCOPED_TRACE(testing::Message() << "waxing " << r.First << ".." << r.Last);
        EXPECT_EQ(PhaseSlot(r.First, r.First + 1), r.Slot);
        EXPECT_EQ(PhaseSlot(r.Last, r.Last + 677), r.Slot);
    }
    for (const auto& r : WaningRanges) {
        SCOPED_TRACE(testing::Message() << "waning " << r.First << ".." << r.Last);
        EXPECT_EQ(PhaseSlot(r.First, r.First), r.Slot) << "a day compared with itself wanes";
        EXPECT_EQ(PhaseSlot(r.Last, r.Last - 677), r.Slot);
    }
}

// One value occurs twice in a lunation, so a slot needs the day's value a and the following value
// b. With 7920 the slot is 14 if b is higher and 21 if it is lower.
struct TSlotCase {
    int a, b, Slot;
    const char* Source;
};
constexpr TSlotCase SlotCases[] = {
    {7920, 8597, 14, "7920 waxing starts slot 14 (13 is never the result)"},
    {7920, 7243, 21, "7920 waning is slot 21"},
    {350, 1027, 2, "350 waxing: thinnest waxing sliver"},
    {350, 327, 31, "350 waning: thinnest waning sliver"},
    {3426, 2748, 27, "1 January 2000 against 2 January 2000"},
    {39, 638, 1, "6 January 2000 against 7 January 2000"},
    {9880, 9203, 17, "21 January 2000 against 22 January 2000"},
    {339, 339, 1, "10 February 1660 against 11 February 1660: equal values wane"},
};

TEST(LunarPhase, PhaseSlotCases) {
    for (const auto& c : SlotCases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(PhaseSlot(c.a, c.b), c.Slot);
    }
}

// All four tests run on each pair, so a row also states which phases must not be reported.
struct TPrincipalCase {
    int e, f;
    bool New, First, Full, Last;
    const char* Source;
};
// Equal values count for both directions here, unlike in PhaseSlot, where they wane: 450 twice is
// a new moon and 9600 twice a full moon. A quarter also needs the day to be no farther from 5000
// than the next, so 4701 before 5379 passes (299 against 379) and 4600 before 5277 fails (400
// against 277).
constexpr TPrincipalCase PrincipalCases[] = {
    {450, 450, true, false, false, false, "e = f = 450, a last day compared with itself"},
    {9600, 9600, false, false, true, false, "e = f = 9600"},
    {5000, 5000, false, true, false, true, "e = f = 5000 meets both quarter tests"},
    {39, 638, true, false, false, false, "6 January 2000, waxing after the new moon"},
    {717, 39, false, false, false, false, "5 January 2000: 500 or more is no new moon"},
    {499, 400, false, false, false, false, "below 500 but followed by a lower value"},
    {500, 500, false, false, false, false, "500 is not below 500"},
    {9880, 9203, false, false, true, false, "21 January 2000"},
    {9500, 9500, false, false, false, false, "9500 is not above 9500"},
    {9442, 9880, false, false, false, false, "20 January 2000: 9500 or less"},
    {9600, 9700, false, false, false, false, "above 9500 but followed by a higher value"},
    {4701, 5379, false, true, false, false, "13 January 2000: 299 from 5000, the next day 379"},
    {5379, 6056, false, true, false, false, "14 January 2000: nearer 5000 than the next day"},
    {4600, 5277, false, false, false, false, "400 from 5000, the next day only 277: too early"},
    {4800, 5200, false, true, false, false, "equally far from 5000 on both days"},
    {5140, 4462, false, false, false, true, "28 January 2000"},
    {5817, 5140, false, false, false, false, "27 January 2000: farther from 5000 than the next"},
    {4000, 4000, false, false, false, false, "4000 is not above 4000"},
    {6000, 6000, false, false, false, false, "6000 is not below 6000"},
    {4462, 3785, false, false, false, true, "29 January 2000: the test holds again a day later"},
    {5600, 4923, false, false, false, false, "waning 600 from 5000, the next day 77: too early"},
};

TEST(LunarPhase, PrincipalPhaseTests) {
    for (const auto& c : PrincipalCases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(IsNewMoonDay(c.e, c.f), c.New);
        EXPECT_EQ(IsFirstQuarterDay(c.e, c.f), c.First);
        EXPECT_EQ(IsFullMoonDay(c.e, c.f), c.Full);
        EXPECT_EQ(IsLastQuarterDay(c.e, c.f), c.Last);
    }
}

// Waxing and Waning hold the answers for the same value followed by a higher one and by one that
// is not higher.
struct TFishCase {
    int e;
    TFishDay Waxing, Waning;
    const char* Source;
};
// Neighbouring rows such as 1734 and 1735 sit on both sides of a limit. Direction matters only up
// to 1734, where a waxing day is good and a waning one is not.
constexpr TFishCase FishCases[] = {
    {0, fdGood, fdNotGood, "lowest value"},
    {1734, fdGood, fdNotGood, "top of the first row"},
    {1735, fdGood, fdGood, "the waning side turns good"},
    {3494, fdGood, fdGood, "top of the second row"},
    {3495, fdNotGood, fdNotGood, "the middle of the cycle is never good"},
    {8413, fdNotGood, fdNotGood, "top of the third row"},
    {8414, fdGood, fdGood, "both sides of full moon"},
    {9999, fdGood, fdGood, "9999 is a good fish day in either direction"},
    {10000, fdNoDecision, fdNoDecision, "an exact mean full moon decides nothing"},
};

TEST(LunarPhase, FishDayRule) {
    for (const auto& c : FishCases) {
        SCOPED_TRACE(c.Source);
        // A waxing pair needs a higher second value, and 10000 is the top of the scale, so that
        // row is checked by the two waning calls.
        if (c.e < 10000) {
            EXPECT_EQ(FishDayRule(c.e, c.e + 1), c.Waxing);
        }
        EXPECT_EQ(FishDayRule(c.e, c.e), c.Waning) << "equal values wane";
        EXPECT_EQ(FishDayRule(c.e, c.e - 677), c.Waning);
    }
}

}  // namespace
