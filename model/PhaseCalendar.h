// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The true phase instants (and on request the good fish days) of a run of months as an
// iCalendar file (RFC 5545): one event per instant, at its UT time to the second, with a
// UID made of its kind and instant so that a calendar importing the file again updates its
// events instead of doubling them; the fish days as all-day events. Lines end in CRLF and
// are folded at 75 octets.

#include <string>
#include <string_view>

#include "DateUtils.h"

namespace DayModel {

struct TCalendarRequest {
    int FromYear = 2000, FromMonth = 1;  // the first UT month
    int Months = 12;                     // 1..MaxCalendarMonths
    bool FishDays = false;
    TDateTime Stamp = 0;  // UT, the file's DTSTAMP: when it was made
};

inline constexpr int MaxCalendarMonths = 1200;

// The file. Raises what the library raises for a month outside its years.
std::string PhaseCalendar(const TCalendarRequest& Request);

// A content line folded as RFC 5545 3.1 asks: at most 75 octets a line (a UTF-8 sequence
// kept whole), each continuation starting with a space, every line ending in CRLF.
std::string FoldedLine(std::string_view Line);

// Text escaped for a TEXT value (RFC 5545 3.3.11): backslash, semicolon, comma, newline.
std::string EscapedText(std::string_view Text);

}  // namespace DayModel
