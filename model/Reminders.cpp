// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reminders.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "MoonNow.h"

namespace DayModel {
namespace {

constexpr const char* KindWords[] = {"new", "first", "full", "last"};

// One second, in days: instants closer than that are the same instant.
constexpr TDateTime Second = 1.0 / 86400;

// An instant counts as passed two minutes after it: a reminder at the instant itself is
// sent by a check that comes a little after it.
constexpr TDateTime PassedAfter = 2.0 / 1440;

std::string Trimmed(const std::string& Text) {
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string::npos) return {};
    return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

}  // namespace

TReminderOptions ReminderOptionsOf(const TReminderText& Text) {
    TReminderOptions Options;
    std::istringstream Words(Text.Phases);
    for (std::string Word; std::getline(Words, Word, ',');)
        for (std::size_t K = 0; K < 4; ++K)
            if (Trimmed(Word) == KindWords[K]) Options.Kinds[K] = true;
    const std::string Lead = Trimmed(Text.Lead);
    if (Lead == "daybefore") Options.Lead = rlDayBeforeAt;
    if (Lead == "days") Options.Lead = rlDaysBefore;
    int H = 0, M = 0;
    char Tail = 0;
    const std::string Time = Trimmed(Text.DayBeforeTime);
    if (Time.size() == 5 && std::sscanf(Time.c_str(), "%2d:%2d%c", &H, &M, &Tail) == 2 && H >= 0 &&
        H < 24 && M >= 0 && M < 60)
        Options.DayBeforeMinute = H * 60 + M;
    const std::string Days = Trimmed(Text.DaysBefore);
    if (Days == "1" || Days == "2" || Days == "3") Options.DaysBefore = Days[0] - '0';
    return Options;
}

TReminderText ReminderTextOf(const TReminderOptions& Options) {
    TReminderText Text;
    for (std::size_t K = 0; K < 4; ++K)
        if (Options.Kinds[K])
            Text.Phases += (Text.Phases.empty() ? "" : ",") + std::string(KindWords[K]);
    Text.Lead = Options.Lead == rlDayBeforeAt  ? "daybefore"
                : Options.Lead == rlDaysBefore ? "days"
                                               : "instant";
    char Time[32];
    std::snprintf(Time, sizeof Time, "%02d:%02d", Options.DayBeforeMinute / 60 % 24,
                  Options.DayBeforeMinute % 60);
    Text.DayBeforeTime = Time;
    Text.DaysBefore = std::to_string(Options.DaysBefore);
    return Text;
}

TDateTime DueAt(const TPhaseInstant& Instant, const TReminderOptions& Options,
                const TUtcOffset& Offset) {
    switch (Options.Lead) {
        case rlAtInstant:
            return Instant.Instant;
        case rlDayBeforeAt: {
            // The local day of the instant as shown (to the minute), less one, at the time.
            const TDateTime Day = std::floor(LocalInstant(Instant, Offset).LocalMinute) - 1;
            return static_cast<TDateTime>(Day + Options.DayBeforeMinute / 1440.0L - Offset.Days());
        }
        case rlDaysBefore:
            return Instant.Instant - Options.DaysBefore;
    }
    return Instant.Instant;
}

TReminderCheck CheckReminders(TDateTime Now, const TReminderOptions& Options,
                              const TUtcOffset& Offset, std::optional<TDateTime> LastSent) {
    TReminderCheck Result;
    if (!Options.Any()) return Result;
    // The lead is at most three days and a phase comes back within a lunation: this and the
    // next two UT months hold the next instant of every kind (the month before, one just
    // passed at a month's start).
    for (const TPhaseInstant& Instant : InstantsAround(Now, 1, 2)) {
        if (!Options.Kinds[Instant.Kind] || Instant.Instant + PassedAfter <= Now) continue;
        if (LastSent && Instant.Instant <= *LastSent + Second) continue;
        const TDateTime Due = DueAt(Instant, Options, Offset);
        if (Due <= Now) {
            if (!Result.SendNow) Result.SendNow = Instant;
        } else if (!Result.NextDue || Due < *Result.NextDue) {
            Result.NextDue = Due;
        }
    }
    return Result;
}

}  // namespace DayModel
