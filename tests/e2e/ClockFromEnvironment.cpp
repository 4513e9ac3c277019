// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of the test program selvane_fixed_clock: with SELVANE_TEST_CLOCK set to a local
// date-time ("2026-12-23T20:59:50") the program's clock starts there and runs on in real
// time, so that an end-to-end check sees a reminder fall due. Only that test program links
// this file; the shipped program reads the system clock.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "DateUtils.h"
#include "LocalClock.h"

namespace {

const bool ClockSet = [] {
    const char* Start = std::getenv("SELVANE_TEST_CLOCK");
    int Y = 0, Mo = 0, D = 0, H = 0, Mi = 0, S = 0;
    if (!Start || std::sscanf(Start, "%4d-%2d-%2dT%2d:%2d:%2d", &Y, &Mo, &D, &H, &Mi, &S) != 6)
        return false;
    TDateTime At = 0;
    if (!DateUtils::TryEncodeDate(Y, Mo, D, At)) return false;
    At += DateUtils::EncodeTime(H, Mi, S, 0);
    const auto From = std::chrono::steady_clock::now();
    // The zone stays the system's, as the system clock's would.
    LocalClock::SetClock(
        [At, From] {
            const std::chrono::duration<double> Run = std::chrono::steady_clock::now() - From;
            return static_cast<TDateTime>(At + Run.count() / 86400);
        },
        LocalClock::System().ZoneBias);
    return true;
}();

}  // namespace
