// SPDX-License-Identifier: GPL-3.0-or-later
// The time of day of a date-time decoded into hours, minutes, seconds and milliseconds: rounded
// to the nearest millisecond, and never 24:00, even when the rounding reaches the next day.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "DateUtils.h"

using namespace DateUtils;

namespace {

struct TClock {
    int Hour, Min, Sec, MSec;
};

std::string Text(const TClock& c) {
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%02d:%02d:%02d.%03d", c.Hour, c.Min, c.Sec, c.MSec);
    return Buffer;
}

TClock Decoded(TDateTime D) {
    std::uint16_t h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(D, h, m, s, ms);
    return {h, m, s, ms};
}

}  // namespace

TEST(DecodeTime, TimeOfDayToTheMillisecond) {
    // A day has 86 400 000 milliseconds; half a millisecond is 1 / 172 800 000 of a day.
    constexpr double HalfMs = 1 / 172800000.0;
    const TDateTime Day = EncodeDate(2009, 2, 10);
    const TDateTime Before1900 = EncodeDate(1850, 6, 21);  // negative: the day is floor(x)
    struct TCase {
        TDateTime D;
        TClock Expected;
        const char* Source;
    };
    const TCase Cases[] = {
        {Day, {0, 0, 0, 0}, "midnight at the start of the day"},
        {Day + 0.5, {12, 0, 0, 0}, "noon"},
        {Day + EncodeTime(10, 30, 15, 250), {10, 30, 15, 250}, "an encoded time"},
        {Day + EncodeTime(10, 30, 15, 250) - 0.8 * HalfMs,
         {10, 30, 15, 250},
         "0.4 ms early rounds up to the millisecond"},
        {Day + EncodeTime(10, 30, 15, 250) + 0.8 * HalfMs,
         {10, 30, 15, 250},
         "0.4 ms late rounds down to the millisecond"},
        {Day + EncodeTime(23, 59, 59, 999), {23, 59, 59, 999}, "the day's last millisecond"},
        {Day + 1 - 0.6 * HalfMs,
         {23, 59, 59, 999},
         "0.3 ms before midnight: rounds to 24:00, kept at the day's last millisecond"},
        {std::nextafter(Day + 1, 0.0),
         {23, 59, 59, 999},
         "the last date-time before midnight: likewise"},
        {Day + 1, {0, 0, 0, 0}, "midnight belongs to the next day"},
        {Before1900 + 0.75, {18, 0, 0, 0}, "before 1900: the fraction counts from floor(x)"},
        {std::nextafter(Before1900, -1e6),
         {23, 59, 59, 999},
         "before 1900, the last date-time before midnight"},
        {-1e-12, {23, 59, 59, 999}, "just before the scale's origin, 30 December 1899"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        const TClock Got = Decoded(c.D);
        EXPECT_EQ(Text(Got), Text(c.Expected));
        EXPECT_LT(Got.Hour, 24);
    }
}
