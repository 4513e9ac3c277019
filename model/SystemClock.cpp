// SPDX-License-Identifier: GPL-3.0-or-later
// The system's local time and zone bias: the program's one read of the machine's clock.

#include <chrono>
#include <cstdint>
#include <ctime>

#include "LocalClock.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace LocalClock {
namespace {

#ifdef _WIN32
// Reads the local date and time into one TDateTime and the zone bias in minutes, positive west of
// Greenwich. The Windows and POSIX branches fill the same TReading, and a date that cannot be
// encoded leaves Now at its default while the bias is still set.
int WindowsZoneBias() {
    TIME_ZONE_INFORMATION Info{};
    // The result tells which extra bias is in force: a zone with Bias -60 and DaylightBias -60
    // gives -120 in summer.
    switch (GetTimeZoneInformation(&Info)) {
        case TIME_ZONE_ID_STANDARD:
            return static_cast<int>(Info.Bias + Info.StandardBias);
        case TIME_ZONE_ID_DAYLIGHT:
            return static_cast<int>(Info.Bias + Info.DaylightBias);
        case TIME_ZONE_ID_UNKNOWN:
            // A zone without daylight-saving rules (Japan, India): its bias still holds.
            return static_cast<int>(Info.Bias);
        // A failed call counts as no offset from UTC.
        default:
            return 0;
    }
}
#endif

}  // namespace

TReading System() {
    TReading Result;
#ifdef _WIN32
    SYSTEMTIME Local{};
    GetLocalTime(&Local);
    TDateTime Day = 0;
    if (DateUtils::TryEncodeDate(Local.wYear, Local.wMonth, Local.wDay, Day))
        Result.Now = Day + DateUtils::EncodeTime(Local.wHour, Local.wMinute, Local.wSecond,
                                                 Local.wMilliseconds);
    Result.ZoneBias = WindowsZoneBias();
#else
    using namespace std::chrono;
    // Seconds and milliseconds come from this one instant, so they cannot fall on different sides
    // of a second's turn.
    const auto Instant = system_clock::now();
    const std::time_t Seconds = system_clock::to_time_t(Instant);
    std::tm Local{};
    if (localtime_r(&Seconds, &Local) == nullptr) return Result;
    const auto Millis = duration_cast<milliseconds>(Instant.time_since_epoch()).count() % 1000;
    TDateTime Day = 0;
    // std::tm counts years from 1900 and months from 0.
    if (DateUtils::TryEncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday, Day))
        Result.Now = Day + DateUtils::EncodeTime(Local.tm_hour, Local.tm_min, Local.tm_sec,
                                                 static_cast<int>(Millis));
    // tm_gmtoff is seconds east of UTC, hence the sign change: 7200 becomes -120, as on Windows.
    Result.ZoneBias = static_cast<int>(-Local.tm_gmtoff / 60);
#endif
    return Result;
}

}  // namespace LocalClock
