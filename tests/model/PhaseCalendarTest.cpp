// SPDX-License-Identifier: GPL-3.0-or-later
// The phases as an iCalendar file: the RFC's line rules (CRLF, 75 octets, UTF-8 kept
// whole), one event per true instant with a UID that stays the same from one file to the
// next, and the fish days as all-day events. The file is also read by a real parser in the
// command-line check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "PhaseCalendar.h"
#include "TimeFunc.h"

using DateUtils::EncodeDate;
using namespace DayModel;

namespace {

std::vector<std::string> PhysicalLines(const std::string& File) {
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    for (std::size_t End; (End = File.find("\r\n", Start)) != std::string::npos; Start = End + 2)
        Lines.push_back(File.substr(Start, End - Start));
    EXPECT_EQ(Start, File.size()) << "the file ends in CRLF";
    return Lines;
}

std::string Unfolded(const std::string& Folded) {
    std::string Out;
    for (const std::string& L : PhysicalLines(Folded))
        Out += L.empty() || L[0] != ' ' ? (Out.empty() ? "" : "\n") + L : L.substr(1);
    return Out;
}

TEST(FoldedLine, SeventyFiveOctetsAndBack) {
    const std::string Cases[] = {
        "",
        std::string(75, 'a'),
        std::string(76, 'b'),
        std::string(300, 'c'),
        "DESCRIPTION:" + std::string(62, 'x') + "\xc3\xa9\xe2\x80\x94\xf0\x9f\x8c\x95" +
            std::string(100, 'y'),
    };
    for (const std::string& Line : Cases) {
        const std::string Folded = FoldedLine(Line);
        for (const std::string& L : PhysicalLines(Folded)) {
            EXPECT_LE(L.size(), 75u);
            // No line starts inside a UTF-8 sequence.
            if (L.size() > 1) {
                EXPECT_NE(static_cast<unsigned char>(L[1]) & 0xC0, 0x80) << L;
            }
            EXPECT_EQ(L.find('\r'), std::string::npos);
        }
        EXPECT_EQ(Unfolded(Folded), Line);
    }
    EXPECT_EQ(PhysicalLines(FoldedLine(std::string(76, 'b'))).size(), 2u);
    EXPECT_EQ(PhysicalLines(FoldedLine(std::string(75, 'a'))).size(), 1u);
}

TEST(EscapedText, SpecialCharacters) {
    EXPECT_EQ(EscapedText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
}

TEST(PhaseCalendar, OneEventPerInstantWithStableUids) {
    TCalendarRequest Request;
    Request.FromYear = 2026;
    Request.FromMonth = 11;
    Request.Months = 3;
    Request.Stamp = EncodeDate(2026, 12, 21) + 0.4;
    const std::string File = PhaseCalendar(Request);
    std::size_t Instants = 0;
    for (const int M : {11, 12}) Instants += TimeFunc::MoonPhaseInstants(2026, M).size();
    Instants += TimeFunc::MoonPhaseInstants(2027, 1).size();

    std::set<std::string> Uids;
    std::size_t Events = 0;
    for (const std::string& L : PhysicalLines(File)) {
        EXPECT_LE(L.size(), 75u);
        if (L == "BEGIN:VEVENT") ++Events;
        if (L.rfind("UID:", 0) == 0) {
            EXPECT_TRUE(Uids.insert(L).second) << L;
        }
    }
    EXPECT_EQ(Events, Instants);
    EXPECT_EQ(Uids.size(), Instants);
    EXPECT_EQ(File.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
    EXPECT_NE(File.find("END:VCALENDAR\r\n"), std::string::npos);

    // Made again on another day, the file has the same UIDs (and otherwise only another
    // stamp).
    Request.Stamp += 3;
    std::set<std::string> Again;
    for (const std::string& L : PhysicalLines(PhaseCalendar(Request)))
        if (L.rfind("UID:", 0) == 0) Again.insert(L);
    EXPECT_EQ(Again, Uids);

    // The full moon of December 2026 at its UT second.
    for (const TPhaseInstant& I : TimeFunc::MoonPhaseInstants(2026, 12)) {
        if (I.Kind != pkFullMoon) continue;
        std::uint16_t H = 0, Mi = 0, S = 0, Ms = 0;
        const TDateTime R = std::round(I.Instant * 86400.0) / 86400.0;
        DateUtils::DecodeTime(R, H, Mi, S, Ms);
        char When[96];
        std::snprintf(When, sizeof When, "UID:full-moon-202612%02dT%02u%02u%02uZ@selvane.invalid",
                      static_cast<int>(std::floor(R) - (EncodeDate(2026, 12, 1) - 1)), unsigned{H},
                      unsigned{Mi}, unsigned{S});
        EXPECT_TRUE(Uids.count(When)) << When;
    }
}

TEST(PhaseCalendar, FishDaysAsAllDayEvents) {
    TCalendarRequest Request;
    Request.FromYear = 2000;
    Request.FromMonth = 1;
    Request.Months = 1;
    Request.FishDays = true;
    const std::string File = PhaseCalendar(Request);
    // January 2000's good fish days: 1, 2, 3, 6 to 11, 19 to 23 and 31.
    std::set<int> Days;
    for (const std::string& L : PhysicalLines(File))
        if (L.rfind("DTSTART;VALUE=DATE:200001", 0) == 0) Days.insert(std::stoi(L.substr(25)));
    EXPECT_EQ(Days, (std::set<int>{1, 2, 3, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 31}));
    EXPECT_NE(File.find("DTEND;VALUE=DATE:20000201\r\n"), std::string::npos);
    Request.FishDays = false;
    EXPECT_EQ(PhaseCalendar(Request).find("VALUE=DATE"), std::string::npos);
}

}  // namespace
