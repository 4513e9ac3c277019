// SPDX-License-Identifier: GPL-3.0-or-later
// Phase probe: the true phase instants of the window's tooltips, TimeFunc::MoonPhaseInstants,
// for every month of a span of years.
//
//   phase_probe FIRSTYEAR LASTYEAR
//       -> one line an instant: YEAR MONTH KIND INSTANT
//          KIND 0 new moon, 1 first quarter, 2 full moon, 3 last quarter; INSTANT the
//          date-time in UT (days since 30 December 1899, 0h), to the millisecond and beyond.
#include <cstdio>
#include <cstdlib>

#include "TimeFunc.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FIRSTYEAR LASTYEAR\n", argv[0]);
        return 2;
    }
    const int First = std::atoi(argv[1]);
    const int Last = std::atoi(argv[2]);
    for (int Year = First; Year <= Last; ++Year)
        for (int Month = 1; Month <= 12; ++Month)
            for (const TPhaseInstant& P : TimeFunc::MoonPhaseInstants(Year, Month))
                std::printf("%d %d %d %.9f\n", Year, Month, static_cast<int>(P.Kind), P.Instant);
    return 0;
}
