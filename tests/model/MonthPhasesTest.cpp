// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "LunarPhase.h"

using namespace LunarPhase;

namespace {

// "1-3,6,31" -> {1, 2, 3, 6, 31}
std::set<int> DaySet(const std::string& Text) {
    // Parts without a dash become a range of one day. Empty text leaves the set empty, but an
    // empty part between two commas makes std::stoi throw.
    std::set<int> days;
    std::istringstream in(Text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const auto dash = part.find('-');
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int d = first; d <= last; ++d) days.insert(d);
    }
    return days;
}

// Expected labels and fish days of whole months. Rows other than January 2000 follow by
// hand from the months' day values under the rules; the real phases named agree with them
// to within a day (the model follows the mean cycle).
struct TMonthCase {
    // The four phase labels are compared as text, so the ", " between two days is part of what is
    // expected. The fish-day lists are only a shorthand for this test, which DaySet expands.
    int Y, M;
    int Days;
    const char* New;
    const char* FirstQuarter;
    const char* Full;
    const char* LastQuarter;
    const char* GoodFishDays;
    const char* NoDecisionDays;
    const char* Source;
};
// For labels and fish days a month's last day is compared with itself. 31 August 2027 (350) is
// thus a new moon, though the 327 that follows would refuse it. 31 January 2014 (421) counts as
// waning and is no good fish day, though the 1098 of 1 February would make it one. A second day is
// listed only when more than 20 days after the first: in February 2016 the last quarter gives "1,
// 29", the first quarter just "15".
constexpr TMonthCase MonthCases[] = {
    {2000, 1, 31, "6", "13", "21", "28", "1-3,6-11,19-23,31", "",
     "January 2000; the first quarter test holds on 13 and 14, listed once"},
    {2009, 5, 31, "24", "1, 31", "9", "16", "7-11,19-21,24-28", "",
     "May 2009: 31 May (5008) is compared with itself; 31 - 1 is more than 20"},
    {2014, 1, 31, "1, 30", "8", "16", "23", "1-6,14-17,26,27,30", "",
     "January 2014, new moons on 1 and 30 January; 31 January (421) passes the test too, "
     "but a label lists two days at most"},
    {2027, 8, 31, "2, 31", "9", "17", "24", "2-7,15-19,27,28", "",
     "31 August 2027 (350) is followed by 1 September (327) but compared with itself"},
    {1999, 3, 31, "17", "24", "2, 31", "9", "1-4,12-14,17-21,30,31", "",
     "31 March 1999 (9649) is followed by 1 April (9673) but compared with itself"},
    {2016, 2, 29, "8", "15", "22", "1, 29", "3-5,8-12,21-24", "",
     "leap year: 29 February 2016 (5536) meets both quarter tests against itself; "
     "first quarter 29 - 15 is not more than 20"},
    {2012, 2, 29, "22", "29", "7", "14", "5-9,17-19,22-26", "",
     "leap year: first quarter on 29 February 2012 (4981, real one 1 March 01:21 UTC)"},
    {2000, 2, 29, "5", "12", "19", "27", "1,2,5-9,18-21,29", "",
     "leap year: 29 February 2000 (3467, waning) is a good fish day"},
    {2001, 2, 28, "22", "1", "8", "15", "6-10,18,19,22-27", "", "common February: 28 days"},
    {2009, 4, 30, "24", "2, 30", "9", "17", "7-11,19-21,24-29", "",
     "30-day month: 30 April 2009 (4013) meets the first quarter test against itself"},
    {1812, 10, 31, "5", "13", "20", "27", "1,2,5-10,18,19,21,22,30,31", "20",
     "20 October 1812 has the value 10000: no fish-day decision"},
};

TEST(MonthPhases, LabelsAndFishDays) {
    for (const auto& c : MonthCases) {
        SCOPED_TRACE(c.Source);
        const TMonthPhases r = MonthPhases(c.Y, c.M, 1);
        EXPECT_EQ(r.Days, c.Days);
        EXPECT_EQ(r.NewMoon, c.New);
        EXPECT_EQ(r.FirstQuarter, c.FirstQuarter);
        EXPECT_EQ(r.FullMoon, c.Full);
        EXPECT_EQ(r.LastQuarter, c.LastQuarter);

        const std::set<int> good = DaySet(c.GoodFishDays);
        const std::set<int> undecided = DaySet(c.NoDecisionDays);
        // Fish is indexed by the day number itself. The loop covers the whole array, so entry 0
        // and the entries past the month's end must hold fdNoDecision too.
        for (int d = 0; d < static_cast<int>(r.Fish.size()); ++d) {
            SCOPED_TRACE(testing::Message() << "day " << d);
            TFishDay expected = fdNotGood;
            if (d < 1 || d > c.Days || undecided.count(d))
                expected = fdNoDecision;
            else if (good.count(d))
                expected = fdGood;
            EXPECT_EQ(r.Fish[static_cast<std::size_t>(d)], expected);
        }
    }
}

// February 2016 has a label with two days and a last day that passes both quarter tests, so a
// selected day leaking into the month's scan would show. PhaseIndex is not compared, because it
// does follow the selected day.
TEST(MonthPhases, LabelsDoNotDependOnTheSelectedDay) {
    const TMonthPhases first = MonthPhases(2016, 2, 1);
    for (int day = 2; day <= 29; ++day) {
        SCOPED_TRACE(testing::Message() << "selected day " << day);
        const TMonthPhases r = MonthPhases(2016, 2, day);
        EXPECT_EQ(r.NewMoon, first.NewMoon);
        EXPECT_EQ(r.FirstQuarter, first.FirstQuarter);
        EXPECT_EQ(r.FullMoon, first.FullMoon);
        EXPECT_EQ(r.LastQuarter, first.LastQuarter);
        EXPECT_EQ(r.Fish, first.Fish);
    }
}

struct TSelectedCase {
    int Y, M, D;
    int PhaseIndex;
    const char* Source;
};
// The last days of months are the telling rows. Compared with itself, 31 January 2014 would wane
// and give slot 31 instead of 2, and 31 March 1999 would give 17 instead of 16.
constexpr TSelectedCase SelectedCases[] = {
    {2000, 1, 1, 27, "1 January 2000 (3426, then 2748)"},
    {2000, 1, 6, 1, "6 January 2000 (39, then 638)"},
    {2000, 1, 21, 17, "21 January 2000 (9880, then 9203)"},
    {2014, 1, 31, 2, "31 January 2014 (421) against 1 February (1098), not itself: waxing"},
    {1999, 3, 31, 16, "31 March 1999 (9649) against 1 April (9673): waxing full moon"},
    {2016, 2, 29, 25, "29 February 2016 (5536) against 1 March (4859)"},
};

// The picture's index and the labels follow different rules for a month's last day, so sharing one
// next-day value between them would break either this test or LabelsAndFishDays.
TEST(MonthPhases, PhaseIndexComparesWithTheTrueNextDay) {
    for (const auto& c : SelectedCases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(MonthPhases(c.Y, c.M, c.D).PhaseIndex, c.PhaseIndex);
    }
}

}  // namespace
