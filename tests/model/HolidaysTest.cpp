// SPDX-License-Identifier: GPL-3.0-or-later
// Holidays and observances: the codes per state, the names, the order of the rules, Easter,
// and the codes of a whole month.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "../astro/AstroTestSupport.h"
#include "DateUtils.h"
#include "HolidayCases.h"
#include "Holidays.h"
#include "Seasons.h"

using namespace HolidayCases;
using DateUtils::EncodeDate;

namespace {

// Season days are local: every test here reads them in UT.
class HolidayRules : public ::testing::Test {
protected:
    // The zone has to be set before a test body asks for season days, hence a fixture member,
    // built anew for each test. The September equinox of 2009, 21:18 UT, would already fall on the
    // 23rd in a zone three hours east, and its row would fail.
    AstroTest::TZoneGuard Zone{"UTC0"};
};

// For failure messages only; month and day are not padded, as in 2009-4-12.
std::string DateText(int Y, int M, int D) {
    return std::to_string(Y) + "-" + std::to_string(M) + "-" + std::to_string(D);
}

// Takes the table by reference so that its length N is deduced and no row can be left out by a
// wrong count. The season days are worked out once, for the same Year the rows are encoded with.
template <std::size_t N>
void CheckYear(int Year, TGermanState State, const THolidayCase (&Cases)[N]) {
    const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(Year);
    for (const THolidayCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        const std::int32_t Code =
            Holidays::HolidayCode(State, EncodeDate(Year, c.Month, c.Day), Days);
        EXPECT_EQ(Code, c.Code) << DateText(Year, c.Month, c.Day);
        // Looks up the name from the code returned, not the one expected, so this covers the path
        // from date to text.
        EXPECT_EQ(Holidays::HolidayName(Code), c.Name);
    }
}

// Characters of a UTF-8 text.
int CharacterCount(const std::string& Text) {
    int n = 0;
    // Counts the bytes that do not have the form 10xxxxxx, which only continue a character. The ß
    // is C3 9F: C3 counts, 9F does not, so it adds one.
    for (unsigned char c : Text) n += (c & 0xC0) != 0x80;
    return n;
}

// Every character below U+0100 (Latin-1, which a Windows-1252 table holds as one byte each).
bool Latin1Only(const std::string& Text) {
    // The bytes must be unsigned here: where char is signed, C4 would be negative and never reach
    // the limit. U+00FF is C3 BF and still passes; U+0100 is C4 80 and does not.
    for (unsigned char c : Text)
        if (c >= 0xC4) return false;  // the lead byte of U+0100 and above
    return true;
}

}  // namespace

TEST_F(HolidayRules, Codes2009) {
    CheckYear(2009, gsNone, Holidays2009None);
    CheckYear(2009, gsSachsen, Holidays2009Sachsen);
    CheckYear(2009, gsBayern, Holidays2009Bayern);
}

// Asks for six dates of 2009 in each listed state. The flags select between the holiday's code and
// 0, which works because no other rule falls on these dates that year, as the gsNone row shows.
TEST_F(HolidayRules, StateListsOfThePublicHolidays) {
    const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(2009);
    struct TCase {
        TGermanState State;
        bool AllSaints, CorpusChristi, Epiphany, Assumption, Reformation, Repentance;
    };
    const TCase Cases[] = {
        {gsBaden_Wuerttemberg, true, true, true, false, false, false},
        {gsBayern, true, true, true, true, false, false},
        {gsBerlin, false, false, false, false, false, false},
        {gsBrandenburg, false, false, false, false, true, false},
        {gsHessen, false, true, false, false, false, false},
        {gsMecklenburg_Vorpommern, false, false, false, false, true, false},
        {gsNordrhein_Westfalen, true, true, false, false, false, false},
        {gsRheinland_Pfalz, true, true, false, false, false, false},
        {gsSaarland, true, true, false, true, false, false},
        {gsSachsen, false, false, false, false, true, true},
        {gsSachsen_Anhalt, false, false, true, false, true, false},
        {gsThueringen, false, true, false, false, true, false},
        {gsNone, false, false, false, false, false, false},
    };
    const auto Code = [&](TGermanState State, int M, int D) {
        // The season days are captured once for all states, so M and D must be dates of 2009.
        return Holidays::HolidayCode(State, EncodeDate(2009, M, D), Days);
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        EXPECT_EQ(Code(c.State, 11, 1), c.AllSaints ? 4 : 0);
        EXPECT_EQ(Code(c.State, 6, 11), c.CorpusChristi ? 13 : 0);
        EXPECT_EQ(Code(c.State, 1, 6), c.Epiphany ? 14 : 0);
        EXPECT_EQ(Code(c.State, 8, 15), c.Assumption ? 15 : 0);
        EXPECT_EQ(Code(c.State, 10, 31), c.Reformation ? 16 : 0);
        EXPECT_EQ(Code(c.State, 11, 18), c.Repentance ? 17 : 0);
        // The holidays of every state.
        EXPECT_EQ(Code(c.State, 4, 12), 8);
        EXPECT_EQ(Code(c.State, 10, 3), 3);
    }
}

// Days on which two rules meet, or which a holiday leaves because of another. In 2006, 24 December
// is a Sunday and so also the fourth Advent; -20 is expected, not -19, while the third Advent
// still counts back from it to the 17th. Changing the order of the rules changes these results.
TEST_F(HolidayRules, LaterRulesWin) {
    struct TCase {
        int Y, M, D;
        TGermanState State;
        std::int32_t Code;
        const char* Source;
    };
    const TCase Cases[] = {
        {2008, 5, 4, gsNone, -10, "2008: Whit Sunday takes 11 May, Muttertag moves to 4 May"},
        {2008, 5, 11, gsNone, 11, "2008: 11 May is Pfingstsonntag"},
        {2018, 3, 25, gsNone, -8, "2018: Palm Sunday on 25 March beats Mariä Verkündigung"},
        {2035, 3, 25, gsNone, 8, "2035: Easter Sunday on 25 March"},
        {2008, 12, 21, gsNone, -19,
         "2008: the fourth Advent beats the winter start (21 December 12:04 UT)"},
        {2008, 3, 20, gsNone, -9,
         "2008: Maundy Thursday beats the spring start (20 March 05:48 UT)"},
        {2010, 3, 20, gsNone, -21, "2010: spring starts 20 March 17:32 UT"},
        {2008, 3, 21, gsNone, 7, "2008: Good Friday on 21 March"},
        {2006, 12, 24, gsNone, -20, "2006: Heiligabend on a Sunday beats the fourth Advent"},
        {2006, 12, 17, gsNone, -18, "2006: third Advent a week earlier"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        // Each row needs the season days of its own year, since some of the clashes are with a
        // season start.
        EXPECT_EQ(
            Holidays::HolidayCode(c.State, EncodeDate(c.Y, c.M, c.D), Seasons::SeasonDaysOf(c.Y)),
            c.Code);
    }
}

TEST_F(HolidayRules, SeasonStartsAreThoseGiven) {
    // The season rows use the days handed in (the displayed year's), compared by the day of
    // the year like every rule: 2009's spring day is day 79.
    const Seasons::TSeasonDays Days2009 = Seasons::SeasonDaysOf(2009);
    EXPECT_EQ(Holidays::HolidayCode(gsNone, EncodeDate(2009, 3, 20), Days2009), -21);
    // 20 March 2010 is 31 + 28 + 20 = day 79 too, so 2009's spring day matches it.
    EXPECT_EQ(Holidays::HolidayCode(gsNone, EncodeDate(2010, 3, 20), Days2009), -21);
    // In the leap year 2008 day 79 is 31 + 29 + 19, hence 19 March.
    EXPECT_EQ(Holidays::HolidayCode(gsNone, EncodeDate(2008, 3, 19), Days2009), -21);
    EXPECT_EQ(Holidays::HolidayCode(gsNone, EncodeDate(2010, 3, 21), Days2009), 0);
    Seasons::TSeasonDays Moved = Days2009;
    Moved.Summer = static_cast<std::int32_t>(EncodeDate(2009, 7, 1));
    // The code follows the day handed in: 1 July gains the summer start and 21 June loses it, so
    // nothing is worked out again from the year.
    EXPECT_EQ(Holidays::HolidayCode(gsNone, EncodeDate(2009, 7, 1), Moved), -22);
    EXPECT_EQ(Holidays::HolidayCode(gsNone, EncodeDate(2009, 6, 21), Moved), 0);
}

// Bayern is used because it has the most state holidays in the tables here; still, before 1900
// only the season days give a code.
TEST_F(HolidayRules, BeforeNineteenHundredOnlySeasonStarts) {
    const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(1850);
    EXPECT_EQ(Holidays::HolidayCode(gsBayern, Days.Spring, Days), -21);
    EXPECT_EQ(Holidays::HolidayCode(gsBayern, Days.Winter, Days), -24);
    EXPECT_EQ(Holidays::HolidayCode(gsBayern, EncodeDate(1850, 12, 25), Days), 0);
    EXPECT_EQ(Holidays::HolidayCode(gsBayern, EncodeDate(1850, 1, 1), Days), 0);
    // Easter itself can be computed for 1850; it is the holiday code that stays 0.
    EXPECT_EQ(Holidays::HolidayCode(gsBayern, Holidays::EasterSunday(1850), Days), 0);
}

// Needs no zone fixture, as no season days are involved.
TEST(EasterSunday, GregorianDates) {
    struct TCase {
        int Year, Month, Day;
        const char* Source;
    };
    // For 2100, Gauss's rule with 24 and 5 gives d = (19 * 10 + 24) mod 30 = 4 and e = (6 * 4 + 5)
    // mod 7 = 1, so 22 + 4 + 1 = 27 March, a day short of the right date.
    constexpr TCase Cases[] = {
        {1954, 4, 18, "Gauss exception: 25 April becomes 18 April"},
        {1981, 4, 19, "Gauss exception: 26 April becomes 19 April"},
        {2008, 3, 23, "2008"},
        {2009, 4, 12, "2009"},
        {2100, 3, 28, "first year the fixed constants 24 and 5 fail (they give 27 March)"},
        {1818, 3, 22, "earliest possible Easter"},
        {2285, 3, 22, "earliest possible Easter"},
        {1943, 4, 25, "latest possible Easter"},
        {2038, 4, 25, "latest possible Easter"},
        {1600, 4, 2, "Meeus (1991) ch. 8, Gregorian computus"},
        {1700, 4, 11, "Meeus (1991) ch. 8, Gregorian computus"},
        {2400, 4, 16, "Meeus (1991) ch. 8, Gregorian computus"},
        {2999, 3, 24, "Meeus (1991) ch. 8, Gregorian computus"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        const TDateTime E = Holidays::EasterSunday(c.Year);
        EXPECT_EQ(E, EncodeDate(c.Year, c.Month, c.Day)) << E;
        // Day 1 of the week is Sunday, a check that does not depend on the table's dates.
        EXPECT_EQ(DateUtils::DayOfWeek(E), 1);
    }
}

TEST(HolidayNames, EveryCodeHasItsOwnShortName) {
    // At most 25 characters each, all of them Latin-1; no two codes share a name.
    std::set<std::string> Seen;
    // Spans the whole range of codes, so a new code at either end means moving these bounds and
    // the list of codes without a name below.
    for (std::int32_t Code = -26; Code <= 17; ++Code) {
        SCOPED_TRACE(Code);
        const std::string Name = Holidays::HolidayName(Code);
        if (Code == 0) {
            EXPECT_EQ(Name, "");
            // 0 is left out of the set and of the checks for a real name.
            continue;
        }
        EXPECT_FALSE(Name.empty());
        EXPECT_LE(CharacterCount(Name), 25);
        EXPECT_TRUE(Latin1Only(Name)) << Name;
        // insert reports false in second when the name is already there, which exposes a
        // duplicate.
        EXPECT_TRUE(Seen.insert(Name).second) << Name;
    }
    // The neighbours of both ends, then the extremes of int; INT_MIN has no positive counterpart,
    // so a lookup that negates the code has to check the range first.
    for (std::int32_t NoCode : {18, -27, 100, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(NoCode);
        EXPECT_EQ(Holidays::HolidayName(NoCode), "");
    }
    // The texts are UTF-8.
    EXPECT_EQ(Holidays::HolidayName(17), "Bu\xC3\x9F- und Bettag");
    // The h after \xBC is no hex digit and ends the escape; a letter from a to f there would be
    // read as part of it.
    EXPECT_EQ(Holidays::HolidayName(-21), "Fr\xC3\xBChlingsanfang");
}

// The month's codes are indexed by the day itself, so entry 0 belongs to no day and entries past
// the month's end must be 0. In February 2009 those are 29 to 31; in February 2008 day 29 is a
// real day and is compared with its own code.
TEST_F(HolidayRules, MonthCodesAreTheCodesOfItsDays) {
    struct TCase {
        TGermanState State;
        int Y, M;
        const char* Source;
    };
    const TCase Cases[] = {
        {gsNone, 2009, 2, "carnival in February 2009"},
        {gsBayern, 2009, 5, "May 2009 in Bayern"},
        {gsSachsen, 2009, 11, "November 2009 in Sachsen"},
        {gsNone, 2008, 2, "a leap-year February"},
        {gsNone, 2009, 12, "December: Advent, solstice, Christmas"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        const Seasons::TSeasonDays Days = Seasons::SeasonDaysOf(c.Y);
        const auto Codes = Holidays::MonthHolidayCodes(c.State, c.Y, c.M, Days);
        const int Length = DateUtils::DaysInMonth(c.Y, c.M);
        EXPECT_EQ(Codes[0], 0);
        for (int d = 1; d <= 31; ++d) {
            SCOPED_TRACE(d);
            // The length is checked first so that no date such as 30 February is encoded.
            const std::int32_t Expected =
                d <= Length ? Holidays::HolidayCode(c.State, EncodeDate(c.Y, c.M, d), Days) : 0;
            EXPECT_EQ(Codes[static_cast<std::size_t>(d)], Expected);
        }
    }
    // Two rows of the 2009 table, read through the month.
    const auto February = Holidays::MonthHolidayCodes(gsNone, 2009, 2, Seasons::SeasonDaysOf(2009));
    // The loop only compares two functions with each other; these fixed codes would also show an
    // error common to both.
    EXPECT_EQ(February[23], -4);  // Rosenmontag
    EXPECT_EQ(February[25], -6);  // Aschermittwoch
}
