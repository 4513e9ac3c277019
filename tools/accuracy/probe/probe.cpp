// SPDX-License-Identifier: GPL-3.0-or-later
// Accuracy probe: the program's own results for a list of days and places, computed by the
// project's astronomy library and lunar model with the same calls and arguments the calendar's
// day astronomy and the month view use (model/DayAstro.cpp, model/MonthPhases.cpp), at a time
// offset of 0, so every time is Universal Time.
//
// Commands, one a line on standard input (places in the library's convention: latitude
// north positive, longitude WEST positive, whole or decimal degrees):
//   day ID YEAR MONTH DAY HH MM SS LAT LONW
//       -> day ID SELECTED MOONRISE MOONSET MOONTRANSIT SUNRISE SUNSET SUNTRANSIT ILLUM KM
//          SELECTED is the calendar's SelectedDate (the day plus the clock time HH:MM:SS);
//          the six times are date-times in UT; rise and set print as "-" when they come back
//          equal (the window's "-"); ILLUM is the illuminated fraction 0..1 the window shows
//          (taken at 00:00 UT of the day), KM the Moon's distance at SELECTED.
//   season YEAR
//       -> season YEAR MARCH JUNE SEPTEMBER DECEMBER   (date-times in UT)
//   month YEAR MONTH
//       -> month YEAR MONTH NEW FIRST FULL LAST
//          the month view's four phase labels, days separated by commas, "-" when empty.
// Date-times are days since 30 December 1899, 0h.
//
// Or, with arguments, a count over every day of a span at one place:
//   accuracy_probe --outside LAT LONW FIRSTYEAR LASTYEAR [THREADS] [HH]
// counts, per event, the days whose result falls outside its own UT day and the days on
// which rise and set come back equal, with the calendar's clock time HH:00 (default 12).
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DateUtils.h"
#include "LunarPhase.h"
#include "TimeFunc.h"

namespace {

// The calendar keeps its place in single precision and widens it for the library.
struct TPlace {
    long double Latitude, Longitude;
};

TPlace PlaceOf(double LatNorth, double LonWest) {
    const float Lat = static_cast<float>(LatNorth);
    const float Long = static_cast<float>(LonWest);
    return {Lat, Long};
}

struct TDayData {
    TDateTime MoonRise, MoonSet, MoonTransit, SunRise, SunSet, SunTransit;
    long double MoonIllumination, MoonDistance;
};

// The calendar's CalcMoonData and CalcSunData at a time offset of 0.
TDayData DayData(TDateTime Date, const TPlace& P, bool WithFractionAndDistance) {
    TDayData R{};
    R.MoonRise = TimeFunc::CalcMoonRise(Date, P.Latitude, P.Longitude);
    R.MoonSet = TimeFunc::CalcMoonSet(Date, P.Latitude, P.Longitude);
    R.MoonTransit = TimeFunc::CalcMoonTransit(Date, P.Latitude, P.Longitude);
    R.SunRise = TimeFunc::CalcSunRise(Date, P.Latitude, P.Longitude);
    R.SunSet = TimeFunc::CalcSunSet(Date, P.Latitude, P.Longitude);
    R.SunTransit = TimeFunc::CalcSunTransit(Date, P.Latitude, P.Longitude);
    if (WithFractionAndDistance) {
        R.MoonDistance = TimeFunc::MoonDistanceKm(Date);
        R.MoonIllumination = TimeFunc::MoonIlluminatedFraction(std::floor(Date));
    }
    return R;
}

std::string Time(TDateTime t) {
    char Buffer[40];
    std::snprintf(Buffer, sizeof Buffer, "%.17g", t);
    return Buffer;
}

// Rise and set as the window writes them: "-" for both when they are equal.
std::string RiseOrSet(TDateTime Value, TDateTime Other) {
    return Value == Other ? std::string("-") : Time(Value);
}

std::string Label(const std::string& Text) {
    if (Text.empty()) return "-";
    std::string Out;
    for (char c : Text)
        if (c != ' ') Out += c;
    return Out;
}

bool RunCommand(const std::string& Line) {
    std::istringstream In(Line);
    std::string Kind;
    if (!(In >> Kind)) return true;
    if (Kind == "day") {
        std::string Id;
        int Y, M, D, h, m, s;
        double Lat, LonW;
        if (!(In >> Id >> Y >> M >> D >> h >> m >> s >> Lat >> LonW)) return false;
        const TDateTime Date = DateUtils::EncodeDate(Y, M, D) + DateUtils::EncodeTime(h, m, s, 0);
        const TDayData R = DayData(Date, PlaceOf(Lat, LonW), true);
        std::printf("day %s %s %s %s %s %s %s %s %.17Lg %.17Lg\n", Id.c_str(), Time(Date).c_str(),
                    RiseOrSet(R.MoonRise, R.MoonSet).c_str(),
                    RiseOrSet(R.MoonSet, R.MoonRise).c_str(), Time(R.MoonTransit).c_str(),
                    RiseOrSet(R.SunRise, R.SunSet).c_str(), RiseOrSet(R.SunSet, R.SunRise).c_str(),
                    Time(R.SunTransit).c_str(), R.MoonIllumination, R.MoonDistance);
        return true;
    }
    if (Kind == "season") {
        int Y;
        if (!(In >> Y)) return false;
        // Event codes: 1 March equinox, 2 June solstice, 3 September equinox, 0 December.
        std::printf("season %d %s %s %s %s\n", Y, Time(TimeFunc::SeasonStart(Y, 1)).c_str(),
                    Time(TimeFunc::SeasonStart(Y, 2)).c_str(),
                    Time(TimeFunc::SeasonStart(Y, 3)).c_str(),
                    Time(TimeFunc::SeasonStart(Y, 0)).c_str());
        return true;
    }
    if (Kind == "month") {
        int Y, M;
        if (!(In >> Y >> M)) return false;
        const LunarPhase::TMonthPhases P = LunarPhase::MonthPhases(Y, M, 1);
        std::printf("month %d %d %s %s %s %s\n", Y, M, Label(P.NewMoon).c_str(),
                    Label(P.FirstQuarter).c_str(), Label(P.FullMoon).c_str(),
                    Label(P.LastQuarter).c_str());
        return true;
    }
    return false;
}

// Per event (Moon rise, set, transit, Sun rise, set, transit): days outside the event's own
// UT day, and days with rise and set equal (the window's "-").
struct TCounts {
    std::array<long, 6> Outside{};
    std::array<long, 6> Before{};
    std::array<long, 2> Dash{};  // Moon, Sun
    long Days = 0;

    void Add(const TCounts& O) {
        for (std::size_t i = 0; i < 6; ++i) {
            Outside[i] += O.Outside[i];
            Before[i] += O.Before[i];
        }
        Dash[0] += O.Dash[0];
        Dash[1] += O.Dash[1];
        Days += O.Days;
    }
};

void CountDay(TDateTime Day, TDateTime Clock, const TPlace& P, TCounts& C) {
    const TDayData R = DayData(Day + Clock, P, false);
    const std::array<TDateTime, 6> Values{R.MoonRise, R.MoonSet, R.MoonTransit,
                                          R.SunRise,  R.SunSet,  R.SunTransit};
    const bool MoonDash = R.MoonRise == R.MoonSet;
    const bool SunDash = R.SunRise == R.SunSet;
    C.Dash[0] += MoonDash;
    C.Dash[1] += SunDash;
    for (std::size_t i = 0; i < 6; ++i) {
        const bool IsRiseSet = i % 3 != 2;
        if (IsRiseSet && (i < 3 ? MoonDash : SunDash)) continue;
        if (Values[i] < Day || Values[i] >= Day + 1) ++C.Outside[i];
        if (Values[i] < Day) ++C.Before[i];
    }
    ++C.Days;
}

int CountOutside(int Argc, char** Argv) {
    if (Argc < 6) {
        std::fprintf(stderr, "usage: %s --outside LAT LONW FIRSTYEAR LASTYEAR [THREADS] [HH]\n",
                     Argv[0]);
        return 2;
    }
    const TPlace P = PlaceOf(std::atof(Argv[2]), std::atof(Argv[3]));
    const int FirstYear = std::atoi(Argv[4]);
    const int LastYear = std::atoi(Argv[5]);
    const int Threads = Argc > 6 ? std::max(1, std::atoi(Argv[6])) : 1;
    const int Hour = Argc > 7 ? std::atoi(Argv[7]) : 12;
    const TDateTime Clock = DateUtils::EncodeTime(Hour, 0, 0, 0);
    const long First = static_cast<long>(DateUtils::EncodeDate(FirstYear, 1, 1));
    const long End = static_cast<long>(DateUtils::EncodeDate(LastYear, 12, 31)) + 1;

    const auto Start = std::chrono::steady_clock::now();
    std::vector<TCounts> PerThread(static_cast<std::size_t>(Threads));
    std::atomic<long> Next{First};
    std::vector<std::thread> Workers;
    for (int t = 0; t < Threads; ++t)
        Workers.emplace_back([&, t] {
            for (;;) {
                const long Block = Next.fetch_add(1000);
                if (Block >= End) break;
                for (long d = Block; d < std::min(Block + 1000, End); ++d)
                    CountDay(static_cast<TDateTime>(d), Clock, P,
                             PerThread[static_cast<std::size_t>(t)]);
            }
        });
    for (std::thread& W : Workers) W.join();
    TCounts All;
    for (const TCounts& C : PerThread) All.Add(C);
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();

    static const char* const Names[6] = {"moonrise", "moonset", "moontransit",
                                         "sunrise",  "sunset",  "suntransit"};
    std::printf(
        "outside lat %s lonw %s years %d-%d clock %02d:00 days %ld threads %d seconds %.1f\n",
        Argv[2], Argv[3], FirstYear, LastYear, Hour, All.Days, Threads, Seconds);
    std::printf("dash moon %ld sun %ld\n", All.Dash[0], All.Dash[1]);
    for (std::size_t i = 0; i < 6; ++i)
        std::printf("event %s outside %ld before %ld after %ld\n", Names[i], All.Outside[i],
                    All.Before[i], All.Outside[i] - All.Before[i]);
    return 0;
}

}  // namespace

int main(int Argc, char** Argv) {
    // Season starts come back in the computer's local time: make that UT.
    setenv("TZ", "UTC", 1);
    tzset();
    if (TimeFunc::TimeZoneBias() != 0) {
        std::fprintf(stderr, "accuracy_probe: cannot set the time zone to UTC\n");
        return 1;
    }
    if (Argc > 1 && std::string(Argv[1]) == "--outside") return CountOutside(Argc, Argv);
    if (Argc > 1) {
        std::fprintf(stderr, "usage: %s < commands   or   %s --outside ...\n", Argv[0], Argv[0]);
        return 2;
    }
    std::string Line;
    long LineNumber = 0;
    while (std::getline(std::cin, Line)) {
        ++LineNumber;
        if (!RunCommand(Line)) {
            std::fprintf(stderr, "accuracy_probe: line %ld not understood: %s\n", LineNumber,
                         Line.c_str());
            return 2;
        }
    }
    return 0;
}
