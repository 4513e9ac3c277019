// SPDX-License-Identifier: GPL-3.0-or-later
#include "DarkHours.h"

#include <algorithm>
#include <cmath>

#include "MoonCrossings.h"

namespace DayModel {
namespace {

// The spans of [From, To) in which the body is above (Above true) or below its altitude,
// from its crossings and its state at From.
std::vector<TSpan> Spans(const std::vector<TCrossing>& Crossings, TDateTime From, TDateTime To,
                         bool AboveAtFrom, bool Above) {
    std::vector<TSpan> Result;
    bool State = AboveAtFrom;
    TDateTime Start = From;
    for (const TCrossing& C : Crossings) {
        if (C.Local <= From || C.Local >= To || C.Rising == State) continue;
        if (State == Above && C.Local > Start) Result.push_back({Start, C.Local});
        State = C.Rising;
        Start = C.Local;
    }
    if (State == Above && To > Start) Result.push_back({Start, To});
    return Result;
}

std::vector<TSpan> Intersection(const std::vector<TSpan>& A, const std::vector<TSpan>& B) {
    std::vector<TSpan> Result;
    for (const TSpan& a : A)
        for (const TSpan& b : B) {
            const TDateTime Start = std::max(a.Start, b.Start), End = std::min(a.End, b.End);
            if (Start < End) Result.push_back({Start, End});
        }
    return Result;
}

}  // namespace

TDarkHours DarkHours(TDateTime Instant, const TPlace& Place, const TUtcOffset& Offset,
                     TEventCache& Cache) {
    TDarkHours Result;
    const TDateTime L = std::floor(Instant);
    Result.From = L + 0.5;
    Result.To = L + 1.5;

    // A day on either side, for the state at the start of the night.
    const std::vector<TCrossing> Sun =
        SunCrossings(Result.From - 1, Result.To + 1, AstronomicalNightAltitude, Place, Offset);
    const bool SunAbove = AboveAt(
        Sun, Result.From, SunAltitude(Result.From, Place, Offset) > AstronomicalNightAltitude);
    Result.Night = Spans(Sun, Result.From, Result.To, SunAbove, false);

    const std::vector<TCrossing> Moon = MoonCrossings(Instant, -1, 2, Place, Offset, Cache);
    const bool MoonAbove =
        AboveAt(Moon, Result.From, MoonAltitudeAboveHorizon(Result.From, Place, Offset) > 0);
    Result.Dark = Intersection(Result.Night, Spans(Moon, Result.From, Result.To, MoonAbove, false));
    return Result;
}

}  // namespace DayModel
