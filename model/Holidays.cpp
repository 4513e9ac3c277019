// SPDX-License-Identifier: GPL-3.0-or-later
#include "Holidays.h"

#include <initializer_list>
#include <iterator>

#include "VXUtils.h"

namespace Holidays {
namespace {

// Public holidays, codes 1..17.
constexpr const char* HolidayNames[] = {
    "Neujahr",                    // 1
    "Maifeiertag",                // 2
    "Tag der deutschen Einheit",  // 3
    "Allerheiligen",              // 4
    "1. Weihnachtstag",           // 5
    "2. Weihnachtstag",           // 6
    "Karfreitag",                 // 7
    "Ostersonntag",               // 8
    "Ostermontag",                // 9
    "Christi Himmelfahrt",        // 10
    "Pfingstsonntag",             // 11
    "Pfingstmontag",              // 12
    "Fronleichnam",               // 13
    "Heilige 3 Könige",           // 14
    "Mariä Himmelfahrt",          // 15
    "Reformationstag",            // 16
    "Buß- und Bettag",            // 17
};
static_assert(std::size(HolidayNames) == 17);

// Observances and calendar days, codes -1..-26 by absolute value.
constexpr const char* ObservanceNames[] = {
    "Mariä Lichtmeß",      // -1
    "Valentinstag",        // -2
    "Weiberfastnacht",     // -3
    "Rosenmontag",         // -4
    "Fastnacht",           // -5
    "Aschermittwoch",      // -6
    "Mariä Verkündigung",  // -7
    "Palmsonntag",         // -8
    "Gründonnerstag",      // -9
    "Muttertag",           // -10
    "Peter und Paul",      // -11
    "Mariä Geburt",        // -12
    "Erntedankfest",       // -13
    "Mariä Empfängnis",    // -14
    "Silvester",           // -15
    "1. Advent",           // -16
    "2. Advent",           // -17
    "3. Advent",           // -18
    "4. Advent",           // -19
    "Heiligabend",         // -20
    "Frühlingsanfang",     // -21
    "Sommmeranfang",       // -22
    "Herbstanfang",        // -23
    "Winteranfang",        // -24
    "Totensonntag",        // -25
    "Volkstrauertag",      // -26
};
static_assert(std::size(ObservanceNames) == 26);

bool StateIn(TGermanState State, std::initializer_list<TGermanState> States) {
    for (TGermanState S : States)
        if (S == State) return true;
    return false;
}

// DayOfWeek counts 1 = Sunday .. 7 = Saturday.
constexpr int Sunday = 1;
constexpr int Monday = 2;

// The latest date on or before Date that falls on Weekday.
TDateTime WeekdayOnOrBefore(TDateTime Date, int Weekday) {
    return Date - (DateUtils::DayOfWeek(Date) - Weekday + 7) % 7;
}

// The earliest date on or after Date that falls on Weekday.
TDateTime WeekdayOnOrAfter(TDateTime Date, int Weekday) {
    return Date + (Weekday - DateUtils::DayOfWeek(Date) + 7) % 7;
}

}  // namespace

std::string HolidayName(std::int32_t Code) {
    if (Code >= 1 && Code <= 17) return HolidayNames[Code - 1];
    if (Code <= -1 && Code >= -26) return ObservanceNames[-Code - 1];
    return {};
}

// The Gregorian computus (Meeus, Astronomical Algorithms, 1991, ch. 8), valid for every
// Gregorian year; for 1900..2099 it agrees with Gauss's formula with the constants 24 and 5.
TDateTime EasterSunday(int Year) {
    const int a = Year % 19;
    const int b = Year / 100;
    const int c = Year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = (h + l - 7 * m + 114) / 31;  // month
    const int p = (h + l - 7 * m + 114) % 31;  // day - 1
    return DateUtils::EncodeDate(Year, n, p + 1);
}

namespace {

// The day a code is sought for, and the code of the last rule that matched it. A rule
// matches when its date has the day's number in the year; the rules are tested in a fixed
// order and the last match wins, so public holidays beat observances and every other day
// beats a season start.
class TDayMatch {
public:
    TDayMatch(std::uint16_t Year, int DayOfYear) : Year_(Year), DayOfYear_(DayOfYear) {}
    std::uint16_t Year() const { return Year_; }
    bool IsDayOfYear(int Day) const { return DayOfYear_ == Day; }
    std::int32_t Code() const { return Code_; }

    void Set(std::int32_t Code) { Code_ = Code; }
    void Rule(TDateTime RuleDate, std::int32_t Code) {
        if (VXUtils::DayOfYear(RuleDate) == DayOfYear_) Code_ = Code;
    }
    void On(int Month, int Day, std::int32_t Code) {
        Rule(DateUtils::EncodeDate(Year_, Month, Day), Code);
    }

private:
    std::uint16_t Year_;
    int DayOfYear_;
    std::int32_t Code_ = 0;
};

// The year's fixed points of the movable days.
struct TYearAnchors {
    TDateTime Easter;     // Easter Sunday
    TDateTime Christmas;  // 25 December
    TDateTime Advent4;    // the Sunday before Christmas
};

TYearAnchors AnchorsOf(std::uint16_t Year) {
    return {EasterSunday(Year), DateUtils::EncodeDate(Year, 12, 25),
            WeekdayOnOrBefore(DateUtils::EncodeDate(Year, 12, 24), Sunday)};
}

void MatchSeasonStarts(TDayMatch& Day, const Seasons::TSeasonDays& Days) {
    Day.Rule(Days.Spring, -21);
    Day.Rule(Days.Summer, -22);
    Day.Rule(Days.Autumn, -23);
    Day.Rule(Days.Winter, -24);
}

void MatchObservances(TDayMatch& Day, const TYearAnchors& A) {
    const TDateTime E = A.Easter;
    const TDateTime V = A.Advent4;
    Day.On(2, 2, -1);
    Day.On(2, 14, -2);
    const TDateTime R = WeekdayOnOrBefore(E - 45, Monday);  // Rosenmontag, E - 48
    Day.Rule(R - 4, -3);
    Day.Rule(R, -4);
    Day.Rule(R + 1, -5);
    Day.Rule(R + 2, -6);
    Day.On(3, 25, -7);
    Day.Rule(E - 7, -8);
    Day.Rule(E - 3, -9);
    // The second Sunday of May, a week earlier when Whit Sunday takes it.
    TDateTime MothersDay = WeekdayOnOrBefore(DateUtils::EncodeDate(Day.Year(), 4, 30), Sunday) + 14;
    if (MothersDay == E + 49) MothersDay -= 7;
    Day.Rule(MothersDay, -10);
    Day.On(6, 29, -11);
    Day.On(9, 8, -12);
    Day.Rule(WeekdayOnOrAfter(DateUtils::EncodeDate(Day.Year(), 9, 29), Sunday), -13);
    Day.On(12, 8, -14);
    Day.On(12, 31, -15);
    Day.Rule(V - 21, -16);
    Day.Rule(V - 14, -17);
    Day.Rule(V - 7, -18);
    Day.Rule(V, -19);
    Day.Rule(A.Christmas - 1, -20);
    Day.Rule(V - 28, -25);
    Day.Rule(V - 35, -26);
}

// The public holidays of every state.
void MatchNationalHolidays(TDayMatch& Day, const TYearAnchors& A) {
    const TDateTime E = A.Easter;
    if (Day.IsDayOfYear(1)) Day.Set(1);
    Day.On(5, 1, 2);
    Day.On(10, 3, 3);
    Day.Rule(A.Christmas, 5);
    Day.Rule(A.Christmas + 1, 6);
    Day.Rule(E - 2, 7);
    Day.Rule(E, 8);
    Day.Rule(E + 1, 9);
    Day.Rule(E + 39, 10);
    Day.Rule(E + 49, 11);
    Day.Rule(E + 50, 12);
}

// The public holidays of some states only. All Saints' Day comes before the Christmas
// days in the order of the rules; it never meets them, so it is tested here.
void MatchRegionalHolidays(TDayMatch& Day, TGermanState State, const TYearAnchors& A) {
    const TDateTime E = A.Easter;
    if (StateIn(State, {gsBaden_Wuerttemberg, gsBayern, gsNordrhein_Westfalen, gsRheinland_Pfalz,
                        gsSaarland}))
        Day.On(11, 1, 4);
    if (StateIn(State, {gsBaden_Wuerttemberg, gsBayern, gsHessen, gsNordrhein_Westfalen,
                        gsRheinland_Pfalz, gsSaarland, gsThueringen}))
        Day.Rule(E + 60, 13);
    if (StateIn(State, {gsBaden_Wuerttemberg, gsBayern, gsSachsen_Anhalt}) && Day.IsDayOfYear(6))
        Day.Set(14);
    if (StateIn(State, {gsBayern, gsSaarland})) Day.On(8, 15, 15);
    if (StateIn(State, {gsBrandenburg, gsMecklenburg_Vorpommern, gsSachsen, gsSachsen_Anhalt,
                        gsThueringen}))
        Day.On(10, 31, 16);
    if (State == gsSachsen) Day.Rule(A.Advent4 - 32, 17);
}

}  // namespace

std::int32_t HolidayCode(TGermanState State, TDateTime Date, const Seasons::TSeasonDays& Days) {
    std::uint16_t Y = 0, M = 0, D = 0;
    if (!DateUtils::TryDecodeDate(Date, Y, M, D)) return 0;
    TDayMatch Day(Y, VXUtils::DayOfYear(Date));
    MatchSeasonStarts(Day, Days);
    if (Y < 1900) return Day.Code();
    const TYearAnchors Anchors = AnchorsOf(Y);
    MatchObservances(Day, Anchors);
    MatchNationalHolidays(Day, Anchors);
    MatchRegionalHolidays(Day, State, Anchors);
    return Day.Code();
}

std::array<std::int32_t, 32> MonthHolidayCodes(TGermanState State, int Year, int Month,
                                               const Seasons::TSeasonDays& Days) {
    std::array<std::int32_t, 32> Codes{};
    TDateTime First = 0;
    if (!DateUtils::TryEncodeDate(Year, Month, 1, First)) return Codes;
    const int Length = DateUtils::DaysInMonth(Year, Month);
    for (int d = 1; d <= Length; ++d)
        Codes[static_cast<std::size_t>(d)] = HolidayCode(State, First + (d - 1), Days);
    return Codes;
}

}  // namespace Holidays
