// SPDX-License-Identifier: GPL-3.0-or-later
// Time-zone access, Julian Day and sidereal time.

#include <ctime>

#include "TimeFunc.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace TimeFunc {
namespace {

constexpr long double JD2000 = 2451544.5L;      // JD of 1 January 2000, 0h
constexpr long double DT2000 = 36526;           // its date-time
// The same moment as GregorianReformJD, since -115858 + 2451544.5 - 36526 = 2299160.5; change the
// two together, or the conversions stop being inverses near the cutoff.
constexpr TDateTime GregorianReform = -115858;  // 15 October 1582, 0h
constexpr long double GregorianReformJD = 2299160.5L;

}  // namespace

// Minutes to add to local time to get UT, so a zone one hour ahead gives -60; 0 when the system
// call fails.
int TimeZoneBias() {
#ifdef _WIN32
    TIME_ZONE_INFORMATION Info{};
    switch (GetTimeZoneInformation(&Info)) {
        case TIME_ZONE_ID_STANDARD:
            return static_cast<int>(Info.Bias + Info.StandardBias);
        case TIME_ZONE_ID_DAYLIGHT:
            return static_cast<int>(Info.Bias + Info.DaylightBias);
        case TIME_ZONE_ID_UNKNOWN:
            // A zone without daylight-saving rules (Japan, India): its bias still holds.
            return static_cast<int>(Info.Bias);
        default:
            return 0;
    }
#else
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    if (localtime_r(&Now, &Local) == nullptr) return 0;
    return static_cast<int>(-Local.tm_gmtoff / 60);
#endif
}

// A bias of -60 adds 1/24 day. The bias is the present one, whatever date D holds.
TDateTime UniversalToLocal(TDateTime D) { return D - TimeZoneBias() / 1440.0; }

long double DateTimeToJulian(TDateTime D) {
    if (D < GregorianReform) return 0;
    return D + JD2000 - DT2000;
}

TDateTime JulianToDateTime(long double JD) {
    // JD 2415018.5 also converts to 0, so the value alone does not mark an early date.
    if (JD < GregorianReformJD) return 0;
    return static_cast<TDateTime>(JD - JD2000 + DT2000);
}

long double SiderealTime(TDateTime D) {
    // Meeus (1991) eq. 11.4
    const long double JD = DateTimeToJulian(D);
    const long double T = (JD - 2451545) / 36525;
    // At 0h on 1 January 2000 the day count is -0.5, giving 280.4606 - 180.4928 = 99.9678 degrees.
    const long double Theta0 =
        280.46061837L + 360.98564736629L * (JD - 2451545) + T * T * (0.000387933L - T / 38710000);
    return NormalizeDegrees(Theta0);
}

}  // namespace TimeFunc
