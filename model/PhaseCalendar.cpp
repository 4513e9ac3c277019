// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhaseCalendar.h"

#include <cmath>
#include <cstdio>

#include "LunarPhase.h"
#include "MonthInstants.h"
#include "TimeFunc.h"

namespace DayModel {
namespace {

// "20261224T012800Z": the UT date-time rounded to the second.
std::string UtcText(TDateTime Universal) {
    // Rounding the whole date-time before decoding lets a carry reach the date: 23:59:59.7 becomes
    // 00:00:00 of the next day, and both decoders read that same value.
    const TDateTime Rounded = std::round(Universal * 86400.0) / 86400.0;
    std::uint16_t Y = 0, M = 0, D = 0, H = 0, Mi = 0, S = 0, Ms = 0;
    DateUtils::DecodeDate(Rounded, Y, M, D);
    DateUtils::DecodeTime(Rounded, H, Mi, S, Ms);
    char Text[64];
    std::snprintf(Text, sizeof Text, "%04u%02u%02uT%02u%02u%02uZ", unsigned{Y}, unsigned{M},
                  unsigned{D}, unsigned{H}, unsigned{Mi}, unsigned{S});
    return Text;
}

std::string DateText(int Y, int M, int D) {
    // Forty characters hold three ints of any value: at most 11 each, and the terminator.
    char Text[40];
    std::snprintf(Text, sizeof Text, "%04d%02d%02d", Y, M, D);
    return Text;
}

// These words are part of each phase event's UID. Changing one gives the event a new identity, so
// a calendar that imported an earlier file would keep both events.
const char* UidKind(TPhaseKind Kind) {
    switch (Kind) {
        case pkNewMoon:
            return "new-moon";
        case pkFirstQuarter:
            return "first-quarter";
        case pkFullMoon:
            return "full-moon";
        case pkLastQuarter:
            return "last-quarter";
    }
    return "";
}

// Folding and the closing CRLF come from here, so callers pass one content line without a break of
// its own.
void Line(std::string& Out, std::string_view Text) { Out += FoldedLine(Text); }

void PhaseEvent(std::string& Out, const TPhaseInstant& Instant, const std::string& Stamp) {
    // The same text serves as DTSTART and as the end of the UID, so the two agree to the second.
    const std::string When = UtcText(Instant.Instant);
    const std::string Name = PhaseKindName(Instant.Kind);
    Line(Out, "BEGIN:VEVENT");
    Line(Out, "UID:" + std::string(UidKind(Instant.Kind)) + "-" + When + "@selvane.invalid");
    Line(Out, "DTSTAMP:" + Stamp);
    Line(Out, "DTSTART:" + When);
    Line(Out, "SUMMARY:" + EscapedText(Name));
    // The sentence holds commas and a semicolon, which a TEXT value must escape. Escaping comes
    // before Line folds, so that the added backslashes count toward the 75 octets.
    Line(Out,
         "DESCRIPTION:" + EscapedText(Name + ", the true instant: the Moon's apparent longitude "
                                             "less the Sun's passes a multiple of 90 degrees "
                                             "(J. Meeus, Astronomical Algorithms, ch. 47); good "
                                             "to about three minutes. Computed by Selvane."));
    Line(Out, "TRANSP:TRANSPARENT");
    Line(Out, "CATEGORIES:Moon phase");
    Line(Out, "END:VEVENT");
}

void FishEvent(std::string& Out, int Y, int M, int D, const std::string& Stamp) {
    // DTEND of an all-day event is exclusive, so it names the following day. Adding 1 to the
    // date-time rolls over months and years: 31 December 2026 gives 20270101.
    const TDateTime Next = DateUtils::EncodeDate(Y, M, D) + 1;
    std::uint16_t NY = 0, NM = 0, ND = 0;
    DateUtils::DecodeDate(Next, NY, NM, ND);
    const std::string Day = DateText(Y, M, D);
    Line(Out, "BEGIN:VEVENT");
    Line(Out, "UID:good-fish-day-" + Day + "@selvane.invalid");
    Line(Out, "DTSTAMP:" + Stamp);
    Line(Out, "DTSTART;VALUE=DATE:" + Day);
    Line(Out, "DTEND;VALUE=DATE:" + DateText(NY, NM, ND));
    Line(Out, "SUMMARY:Good fish day");
    Line(Out, "TRANSP:TRANSPARENT");
    Line(Out, "CATEGORIES:Fish day");
    Line(Out, "END:VEVENT");
}

}  // namespace

std::string FoldedLine(std::string_view Text) {
    std::string Out;
    std::size_t Used = 0;  // octets on the current line
    for (std::size_t I = 0; I < Text.size();) {
        // The length of the UTF-8 sequence that starts here.
        const auto Lead = static_cast<unsigned char>(Text[I]);
        // The lead byte tells the length. A stray continuation byte (0x80 to 0xBF) counts as a
        // single octet, so malformed text still moves the loop forward.
        std::size_t Length = Lead < 0x80    ? 1
                             : Lead >= 0xF0 ? 4
                             : Lead >= 0xE0 ? 3
                             : Lead >= 0xC0 ? 2
                                            : 1;
        // A sequence cut off by the end of Text counts only the octets that are there.
        Length = std::min(Length, Text.size() - I);
        // The 75 octets leave out the CRLF but include the continuation's leading space, hence
        // Used restarts at 1 and a continuation has room for 74. Eighty ASCII letters give a line
        // of 75 and one of a space and 5; a two-octet character met at Used 74 moves whole to the
        // next line.
        if (Used + Length > 75) {
            Out += "\r\n ";
            Used = 1;
        }
        Out.append(Text.substr(I, Length));
        Used += Length;
        I += Length;
    }
    return Out + "\r\n";
}

std::string EscapedText(std::string_view Text) {
    std::string Out;
    // One pass over the source, so the added backslashes are not escaped again. A carriage return
    // is dropped, which makes CR LF a single \n.
    for (const char C : Text) {
        if (C == '\\' || C == ';' || C == ',')
            Out += {'\\', C};
        else if (C == '\n')
            Out += "\\n";
        else if (C != '\r')
            Out += C;
    }
    return Out;
}

std::string PhaseCalendar(const TCalendarRequest& Request) {
    std::string Out;
    const std::string Stamp = UtcText(Request.Stamp);
    Line(Out, "BEGIN:VCALENDAR");
    Line(Out, "VERSION:2.0");
    Line(Out, "PRODID:-//Selvane//Selvane 3.3 Moon phases//EN");
    Line(Out, "CALSCALE:GREGORIAN");
    Line(Out, "METHOD:PUBLISH");
    Line(Out, "X-WR-CALNAME:Moon phases");
    // Months are numbered through from year 0 so that a run crosses years by plain counting.
    // November 2026 is 2026 * 12 + 10 = 24322; two steps on, 24324 / 12 gives 2027 and the
    // remainder 0 gives January.
    const int First = Request.FromYear * 12 + (Request.FromMonth - 1);
    for (int Index = First; Index < First + Request.Months; ++Index) {
        const int Y = Index / 12, M = Index % 12 + 1;
        for (const TPhaseInstant& Instant : TimeFunc::MoonPhaseInstants(Y, M))
            PhaseEvent(Out, Instant, Stamp);
        if (!Request.FishDays) continue;
        const LunarPhase::TMonthPhases Phases = LunarPhase::MonthPhases(Y, M, 1);
        // Fish is indexed by the day of the month itself, so element 0 is not read.
        for (int D = 1; D <= Phases.Days; ++D)
            if (Phases.Fish[static_cast<std::size_t>(D)] == LunarPhase::fdGood)
                FishEvent(Out, Y, M, D, Stamp);
    }
    Line(Out, "END:VCALENDAR");
    return Out;
}

}  // namespace DayModel
