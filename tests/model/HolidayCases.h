// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The holiday codes and names of 2009, for the rule tests of the model and for the selected
// day of the calendar. 2009: Easter Sunday 12 April; 25 December a Friday, so the fourth
// Advent is 20 December. Season days (UT) from Meeus's tables: 20 March, 21 June,
// 22 September, 21 December.

#include <cstdint>

namespace HolidayCases {

// Expected results for one day of 2009: the tests encode Month and Day together with a year they
// supply, ask the holiday rules for the code, and compare it and the name looked up from it with
// the row. The year is not stored, so a row holds only for a table used with 2009. A code of 0
// goes with an empty name.
struct THolidayCase {
    int Month, Day;
    // 0 means no entry for the day; the other codes in use run from -26 to 17, and the sign is
    // part of the code.
    std::int32_t Code;
    // Compared byte for byte with the name looked up, so this file must stay UTF-8.
    const char* Name;  // UTF-8
    // Only shown when a check fails; it gives the rule or instant behind the row.
    const char* Source;
};

// Expected with gsNone. Offsets count from Easter, 12 April, day 102 of the year: Rosenmontag is
// 102 - 48 = day 54, 23 February. The zero rows for state holidays matter as much as the named
// ones: each of those six dates has a code in the Sachsen or the Bayern table.
inline constexpr THolidayCase Holidays2009None[] = {
    {1, 1, 1, "Neujahr", "1 January"},
    {1, 6, 0, "", "Epiphany is no holiday without a state"},
    {2, 2, -1, "Mariä Lichtmeß", "2 February"},
    {2, 14, -2, "Valentinstag", "14 February"},
    {2, 19, -3, "Weiberfastnacht", "Rosenmontag - 4"},
    {2, 23, -4, "Rosenmontag", "Easter - 48"},
    {2, 24, -5, "Fastnacht", "Rosenmontag + 1"},
    {2, 25, -6, "Aschermittwoch", "Rosenmontag + 2"},
    {3, 20, -21, "Frühlingsanfang", "March equinox 20 March 11:44 UT"},
    {3, 25, -7, "Mariä Verkündigung", "25 March"},
    {4, 5, -8, "Palmsonntag", "Easter - 7"},
    {4, 9, -9, "Gründonnerstag", "Easter - 3"},
    {4, 10, 7, "Karfreitag", "Easter - 2"},
    {4, 12, 8, "Ostersonntag", "Easter Sunday"},
    {4, 13, 9, "Ostermontag", "Easter + 1"},
    {5, 1, 2, "Maifeiertag", "1 May"},
    {5, 10, -10, "Muttertag", "second Sunday of May"},
    {5, 21, 10, "Christi Himmelfahrt", "Easter + 39"},
    {5, 31, 11, "Pfingstsonntag", "Easter + 49"},
    {6, 1, 12, "Pfingstmontag", "Easter + 50"},
    {6, 11, 0, "", "Corpus Christi has a state list"},
    {6, 21, -22, "Sommmeranfang", "June solstice 21 June 05:45 UT"},
    {6, 29, -11, "Peter und Paul", "29 June"},
    {8, 15, 0, "", "Assumption has a state list"},
    {9, 8, -12, "Mariä Geburt", "8 September"},
    {9, 22, -23, "Herbstanfang", "September equinox 22 September 21:18 UT"},
    {10, 3, 3, "Tag der deutschen Einheit", "3 October"},
    {10, 4, -13, "Erntedankfest", "first Sunday from 29 September"},
    {10, 31, 0, "", "Reformation Day has a state list"},
    {11, 1, 0, "", "All Saints has a state list"},
    {11, 15, -26, "Volkstrauertag", "fourth Advent - 35"},
    {11, 18, 0, "", "Repentance Day only in Sachsen"},
    {11, 22, -25, "Totensonntag", "fourth Advent - 28"},
    {11, 29, -16, "1. Advent", "fourth Advent - 21"},
    {12, 6, -17, "2. Advent", "fourth Advent - 14"},
    {12, 8, -14, "Mariä Empfängnis", "8 December"},
    {12, 13, -18, "3. Advent", "fourth Advent - 7"},
    {12, 20, -19, "4. Advent", "Sunday on or before 24 December"},
    {12, 21, -24, "Winteranfang", "December solstice 21 December 17:47 UT"},
    {12, 24, -20, "Heiligabend", "24 December"},
    {12, 25, 5, "1. Weihnachtstag", "25 December"},
    {12, 26, 6, "2. Weihnachtstag", "26 December"},
    {12, 31, -15, "Silvester", "31 December"},
    {3, 3, 0, "", "an ordinary Tuesday"},
};

// Only dates that depend on the state. Totensonntag is 22 November, so the Wednesday before it is
// the 18th.
inline constexpr THolidayCase Holidays2009Sachsen[] = {
    {11, 18, 17, "Buß- und Bettag", "Wednesday before Totensonntag, Sachsen"},
    {10, 31, 16, "Reformationstag", "31 October, Sachsen"},
    {6, 11, 0, "", "no Corpus Christi in Sachsen"},
    {11, 1, 0, "", "no All Saints in Sachsen"},
    {1, 6, 0, "", "no Epiphany in Sachsen"},
};

// The six state-dependent dates, four with a code and two without. Fronleichnam is day 102 + 60 =
// 162, 11 June.
inline constexpr THolidayCase Holidays2009Bayern[] = {
    {6, 11, 13, "Fronleichnam", "Easter + 60, Bayern"},
    {1, 6, 14, "Heilige 3 Könige", "6 January, Bayern"},
    {8, 15, 15, "Mariä Himmelfahrt", "15 August, Bayern"},
    {11, 1, 4, "Allerheiligen", "1 November, Bayern"},
    {10, 31, 0, "", "no Reformation Day in Bayern"},
    {11, 18, 0, "", "no Repentance Day in Bayern"},
};

}  // namespace HolidayCases
