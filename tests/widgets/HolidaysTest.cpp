// Holidays and observances: the codes per state, the names, the order of the rules, Easter.
#include <gtest/gtest.h>

#include "CalendarTestSupport.h"

using namespace CalendarTest;

namespace {

class CalendarHolidays : public ::testing::Test {
protected:
    TPinnedEnvironment Env;
    TVXCalendar Cal;

    void SetUp() override {
        TCalendarOptions O = Cal.CalendarOptions();
        O.Exclude(coCalcAstroData);
        O.Include(coCalcHolidays);
        Cal.SetCalendarOptions(O);
    }
    // Displays a year, so that the season starts are those of that year.
    void ShowYear(int Y) { Cal.SetSelectedDate(Date(Y, 7, 7)); }
};

struct THolidayCase {
    int Month, Day;
    std::int32_t Code;
    const char* Name;
    const char* Source;
};

void CheckYear(TVXCalendar& Cal, int Year, TGermanState State, const THolidayCase* Begin,
               const THolidayCase* End) {
    for (const THolidayCase* c = Begin; c != End; ++c) {
        SCOPED_TRACE(c->Source);
        const TDateTime D = Date(Year, c->Month, c->Day);
        EXPECT_EQ(Cal.HolidayCodeFor(State, D), c->Code) << DateText(D);
    }
}

}  // namespace

// 2009: Easter Sunday 12 April; 25 December a Friday, so the fourth Advent is 20 December.
// Season days (UT) from Meeus's tables: 20 March, 21 June, 22 September, 21 December.
constexpr THolidayCase Holidays2009None[] = {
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

constexpr THolidayCase Holidays2009Sachsen[] = {
    {11, 18, 17, "Buß- und Bettag", "Wednesday before Totensonntag, Sachsen"},
    {10, 31, 16, "Reformationstag", "31 October, Sachsen"},
    {6, 11, 0, "", "no Corpus Christi in Sachsen"},
    {11, 1, 0, "", "no All Saints in Sachsen"},
    {1, 6, 0, "", "no Epiphany in Sachsen"},
};

constexpr THolidayCase Holidays2009Bayern[] = {
    {6, 11, 13, "Fronleichnam", "Easter + 60, Bayern"},
    {1, 6, 14, "Heilige 3 Könige", "6 January, Bayern"},
    {8, 15, 15, "Mariä Himmelfahrt", "15 August, Bayern"},
    {11, 1, 4, "Allerheiligen", "1 November, Bayern"},
    {10, 31, 0, "", "no Reformation Day in Bayern"},
    {11, 18, 0, "", "no Repentance Day in Bayern"},
};

TEST_F(CalendarHolidays, Codes2009) {
    ShowYear(2009);
    CheckYear(Cal, 2009, gsNone, std::begin(Holidays2009None), std::end(Holidays2009None));
    CheckYear(Cal, 2009, gsSachsen, std::begin(Holidays2009Sachsen), std::end(Holidays2009Sachsen));
    CheckYear(Cal, 2009, gsBayern, std::begin(Holidays2009Bayern), std::end(Holidays2009Bayern));
}

TEST_F(CalendarHolidays, StateListsOfThePublicHolidays) {
    ShowYear(2009);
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
    for (const TCase& c : Cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        EXPECT_EQ(Cal.HolidayCodeFor(c.State, Date(2009, 11, 1)), c.AllSaints ? 4 : 0);
        EXPECT_EQ(Cal.HolidayCodeFor(c.State, Date(2009, 6, 11)), c.CorpusChristi ? 13 : 0);
        EXPECT_EQ(Cal.HolidayCodeFor(c.State, Date(2009, 1, 6)), c.Epiphany ? 14 : 0);
        EXPECT_EQ(Cal.HolidayCodeFor(c.State, Date(2009, 8, 15)), c.Assumption ? 15 : 0);
        EXPECT_EQ(Cal.HolidayCodeFor(c.State, Date(2009, 10, 31)), c.Reformation ? 16 : 0);
        EXPECT_EQ(Cal.HolidayCodeFor(c.State, Date(2009, 11, 18)), c.Repentance ? 17 : 0);
        // The holidays of every state.
        EXPECT_EQ(Cal.HolidayCodeFor(c.State, Date(2009, 4, 12)), 8);
        EXPECT_EQ(Cal.HolidayCodeFor(c.State, Date(2009, 10, 3)), 3);
    }
}

TEST_F(CalendarHolidays, NamesOfTheSelectedDay) {
    ShowYear(2009);
    Cal.SetGermanState(gsSachsen);
    const THolidayCase* Tables[][2] = {
        {std::begin(Holidays2009None), std::end(Holidays2009None)},
        {std::begin(Holidays2009Sachsen), std::end(Holidays2009Sachsen)},
    };
    for (auto& Table : Tables)
        for (const THolidayCase* c = Table[0]; c != Table[1]; ++c) {
            // Sachsen has its own rows for the days the state lists decide.
            const bool StateDecides =
                Table[0] == std::begin(Holidays2009None) &&
                ((c->Month == 10 && c->Day == 31) || (c->Month == 11 && c->Day == 18));
            if (StateDecides) continue;
            SCOPED_TRACE(c->Source);
            Cal.SetSelectedDate(Date(2009, c->Month, c->Day));
            EXPECT_EQ(Cal.HolidayCodes()[0], c->Code);
            EXPECT_EQ(Cal.HolidayName(), QString::fromUtf8(c->Name));
        }
}

TEST_F(CalendarHolidays, NameIsEmptyWithoutTheOption) {
    ShowYear(2009);
    Cal.SetSelectedDate(Date(2009, 12, 25));
    EXPECT_EQ(Cal.HolidayName(), "1. Weihnachtstag");
    TCalendarOptions O = Cal.CalendarOptions();
    O.Exclude(coCalcHolidays);
    Cal.SetCalendarOptions(O);
    EXPECT_EQ(Cal.HolidayName(), "");
    EXPECT_EQ(Cal.HolidayCodes()[0], 5);  // entry 0 is left as it was
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Date(2009, 12, 25)), 0);
    EXPECT_EQ(Cal.HolidayCodeFor(gsNone, Date(2009, 1, 1)), 0);
}

TEST_F(CalendarHolidays, LaterRulesWin) {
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
        ShowYear(c.Y);
        EXPECT_EQ(Cal.HolidayCodeFor(c.State, Date(c.Y, c.M, c.D)), c.Code);
    }
}

TEST_F(CalendarHolidays, BeforeNineteenHundredOnlySeasonStarts) {
    ShowYear(1850);
    const TDateTime Spring = Cal.SpringStart();
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Spring), -21);
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Cal.WinterStart()), -24);
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Date(1850, 12, 25)), 0);
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, Date(1850, 1, 1)), 0);
    EXPECT_EQ(Cal.HolidayCodeFor(gsBayern, TVXCalendar::EasterSunday(1850)), 0);
}

TEST(EasterSunday, GregorianDates) {
    struct TCase {
        int Year, Month, Day;
        const char* Source;
    };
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
        const TDateTime E = TVXCalendar::EasterSunday(c.Year);
        EXPECT_EQ(E, Date(c.Year, c.Month, c.Day)) << DateText(E);
        EXPECT_EQ(DateUtils::DayOfWeek(E), 1);
    }
}
