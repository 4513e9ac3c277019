// SPDX-License-Identifier: GPL-3.0-or-later
// The place and offset the settings lines give, as the window's start-up and its handlers
// read them. Expected values follow from the lists (Place.h) and the zone recomputation:
// zone = row - 12, plus the summer line, plus half an hour unless line 6 is "0".
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "SettingsPlace.h"

namespace {

// Starts from the design defaults and overwrites just the given lines, so a line a case leaves out
// still has its default and can affect the result.
TSettings With(std::initializer_list<std::pair<TSettingsLine, const char*>> Lines) {
    TSettings S;
    for (const auto& [Line, Text] : Lines) S.SetLine(Line, Text);
    return S;
}

// Entries is written in the order latitude row, longitude row, latitude hundredths, longitude
// hundredths.
struct TEntriesCase {
    const char* Name;
    TSettings Settings;
    SettingsPlace::TListEntries Entries;
};

// A number past an end is moved to that end: 180 becomes 179, the last latitude row, and -3
// becomes 0. The two hundredths lines get different results (33 and 5, 99 and 0) so that swapped
// lists would fail. "1e2" counts as no number and gives the default 0, not 100.
TEST(SettingsPlace, EachLineNamesItsOwnListsNearestEntry) {
    const TEntriesCase Cases[] = {
        {"the design defaults: line 1's -18 names no entry, the first is nearest",
         {},
         {59, 0, 0, 0}},
        {"in range, each line its own list",
         With({{slLatitudeEntry, "30"},
               {slLongitudeEntry, "199"},
               {slLatitudeHundredths, "33"},
               {slLongitudeHundredths, "5"}}),
         {30, 199, 33, 5}},
        {"past each end, distinct on the two hundredths lists",
         With({{slLatitudeEntry, "180"},
               {slLongitudeEntry, "2147483647"},
               {slLatitudeHundredths, "150"},
               {slLongitudeHundredths, "-3"}}),
         {179, 361, 99, 0}},
        {"not a number: the line's design default",
         With({{slLatitudeEntry, "x"}, {slLatitudeHundredths, "1e2"}}),
         {59, 0, 0, 0}},
    };
    for (const TEntriesCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const SettingsPlace::TListEntries E = SettingsPlace::EntriesOf(C.Settings);
        // Compared field by field, so a failure shows which list is wrong.
        EXPECT_EQ(E.LatIndex, C.Entries.LatIndex);
        EXPECT_EQ(E.LongIndex, C.Entries.LongIndex);
        EXPECT_EQ(E.LatHundredths, C.Entries.LatHundredths);
        EXPECT_EQ(E.LongHundredths, C.Entries.LongHundredths);
    }
    // Line 7 "150" is 59°N with 99 hundredths: 59.991°, the most the lists can show there.
    const TSettings S = With({{slLatitudeEntry, "30"}, {slLatitudeHundredths, "150"}});
    // Row 30 is 89 - 30 = 59 degrees; 0.99 and the thousandth each place keeps off the whole
    // degree make 59.991.
    EXPECT_FLOAT_EQ(SettingsPlace::LatitudeOf(SettingsPlace::EntriesOf(S)), 59.991f);
}

// The ends are what rows and boxes can add up to: row 0 alone gives -12, row 24 with both boxes 12
// + 1 + 0.5 = 13.5.
TEST(SettingsPlace, ControlOffsetsAreWholeOrHalfHoursFromMinus12To13AndAHalf) {
    for (double H : {-12.0, -11.5, -3.5, 0.0, 5.5, 13.0, 13.5})
        EXPECT_TRUE(SettingsPlace::IsControlOffset(H)) << H;
    // -12.5 and 14 are on the half-hour step but out of range, 0.25 is in range but off the step.
    // Twice 2147483647 is a whole number too large for a 32-bit int, and NaN compares false with
    // everything.
    for (double H :
         {-12.5, 14.0, 0.25, 1000.0, 2147483647.0 * 2, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(SettingsPlace::IsControlOffset(H)) << H;
}

struct TOffsetCase {
    const char* Name;
    TSettings Settings;
    double Start;  // the offset start-up leaves
};

TEST(SettingsPlace, TheStartOffsetIsProvisionalUntilABoxIsCheckedAndNeverOutOfRange) {
    const TOffsetCase Cases[] = {
        {"design defaults: line 2 + line 4", {}, 1.0},
        {"summer time stored: recomputed from the zone row",
         With({{slOffsetHours, "3"}, {slZoneRow, "14"}, {slSummerTime, "1"}}), 3.0},
        {"half hour stored, zone -4",
         With({{slOffsetHours, "-3"}, {slZoneRow, "8"}, {slHalfHour, "0.5"}}), -3.5},
        {"both boxes, the last row",
         With({{slZoneRow, "99"}, {slSummerTime, "1"}, {slHalfHour, "0.5"}}), 13.5},
        {"line 6 \"1\" checks no box: the provisional offset",
         With({{slOffsetHours, "5"}, {slHalfHour, "1"}}), 5.0},
        {"2147483647 on lines 2 and 4: no overflow, the zone row instead",
         With({{slOffsetHours, "2147483647"}, {slSummerTime, "2147483647"}, {slZoneRow, "14"}}),
         2.0},
        {"line 2 \"1000\": the zone row instead",
         With({{slOffsetHours, "1000"}, {slZoneRow, "15"}}), 3.0},
        {"\"+59\" on every line: the nearest zone row, 24",
         With({{slOffsetHours, "+59"},
               {slZoneRow, "+59"},
               {slSummerTime, "+59"},
               {slHalfHour, "+59"}}),
         12.0},
        {"summer time with a zone row past the list: its nearest entry",
         With({{slZoneRow, "-7"}, {slSummerTime, "1"}}), -11.0},
    };
    for (const TOffsetCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Exact comparison works because whole and half hours have exact binary values.
        EXPECT_EQ(SettingsPlace::StartOffset(C.Settings), C.Start);
    }
}

// If the total is no control offset, the bare zone is returned and both additions are dropped: row
// 20 with 2147483647 and "0.5" gives 8, not 8.5. An empty half-hour line is not "0", so it adds
// the half hour, and a summer line of "-1" is subtracted.
TEST(SettingsPlace, TheRecomputationAddsTheLinesAndFallsBackToTheZone) {
    // Row, summer line, half-hour line, offset.
    const std::tuple<int, const char*, const char*, double> Cases[] = {
        {0, "1", "0.5", -10.5}, {24, "1", "0.5", 13.5}, {8, "0", "0.5", -3.5},
        {12, "0", "", 0.5},     {13, "59", "0", 1.0},   {20, "2147483647", "0.5", 8.0},
        {12, "-1", "0", -1.0},
    };
    for (const auto& [Row, Summer, Half, Offset] : Cases) {
        // The quotes make the empty half-hour line visible in a failure message.
        SCOPED_TRACE(std::to_string(Row) + " " + Summer + " '" + Half + "'");
        EXPECT_EQ(
            SettingsPlace::ZoneOffset(Row, With({{slSummerTime, Summer}, {slHalfHour, Half}})),
            Offset);
    }
}

}  // namespace
