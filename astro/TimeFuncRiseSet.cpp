// SPDX-License-Identifier: GPL-3.0-or-later
// Rise, transit and set: Meeus (1991) ch. 14, positions at 0h UT of three consecutive days,
// a first estimate from the middle day and exactly one correction by interpolation.

#include <cfenv>
#include <cmath>

#include "MyMath.h"
#include "TimeFunc.h"

namespace TimeFunc {
namespace {

constexpr long double SunStandardAltitude = -0.8333L;
constexpr int FaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Meeus (1991) eq. 3.3, three-point interpolation; differences beyond 100 degrees wrap
// around, for right ascensions that jump across their range limit.
long double Interpolate3(long double y1, long double y2, long double y3, long double n) {
    long double a = y2 - y1;
    long double b = y3 - y2;
    if (a > 100) a -= 360;
    if (a < -100) a += 360;
    if (b > 100) b -= 360;
    if (b < -100) b += 360;
    const long double c = b - a;
    return y2 + (n / 2) * (a + b + n * c);
}

struct TRiseSetState {
    TBodyPosition Day[3];    // 0h UT of D0 - 1, D0, D0 + 1
    long double Theta0 = 0;  // sidereal time at 0h UT of D0
    long double h0 = 0;      // standard altitude
    long double Latitude = 0, Longitude = 0;
};

enum TCorrectionKind { ckTransit = 0, ckRise = 1, ckSet = 2 };

// The correction of a day fraction m, Meeus (1991) ch. 14.
long double RiseSetCorrection(const TRiseSetState& S, int Kind, long double m) {
    const long double Alpha =
        Interpolate3(S.Day[0].RightAscension, S.Day[1].RightAscension, S.Day[2].RightAscension, m);
    const long double Delta =
        Interpolate3(S.Day[0].Declination, S.Day[1].Declination, S.Day[2].Declination, m);
    // The rate here is 360.985647, shorter than the sidereal rate of SiderealTime.
    long double H = NormalizeDegrees(S.Theta0 + 360.985647L * m - S.Longitude - Alpha);
    if (H > 180) H -= 360;
    const long double h =
        ArcSinD(SinD(S.Latitude) * SinD(Delta) + CosD(S.Latitude) * CosD(Delta) * CosD(H));
    switch (Kind) {
        case ckTransit:
            return -H / 360;
        case ckRise:
        case ckSet:
            return (h - S.h0) / (360 * CosD(Delta) * CosD(S.Latitude) * SinD(H));
        default:
            return 0;
    }
}

// Fraction kept with its sign, then brought into 0 <= m < 1.
long double DayFraction(long double m) {
    m = MyMath::Frac(m);
    if (m < 0) m += 1;
    return m;
}

void FillPosition(TBodyPosition& P, bool Sun, TDateTime D, long double Latitude,
                  long double Longitude) {
    if (Sun) {
        SunPosition(P, D);
    } else {
        MoonPosition(P, D);
        MoonTopocentric(P, D, Latitude, Longitude, 0);
    }
}

TDateTime EventOf(const TRiseTransitSet& Times, std::uint8_t Event) {
    switch (Event) {
        case 0:
            return Times.Rise;
        case 1:
            return Times.Set;
        case 2:
            return Times.Transit;
        default:
            return 0;
    }
}

}  // namespace

TDateTime RiseTransitSet(bool Sun, std::uint8_t Event, TDateTime Date, long double Latitude,
                         long double Longitude) {
    return EventOf(RiseTransitSetTimes(Sun, Date, Latitude, Longitude), Event);
}

TDateTime RiseTransitSetAt(bool Sun, std::uint8_t Event, TDateTime Date, long double Latitude,
                           long double Longitude, long double h0) {
    return EventOf(RiseTransitSetTimesAt(Sun, Date, Latitude, Longitude, h0), Event);
}

TRiseTransitSet RiseTransitSetTimes(bool Sun, TDateTime Date, long double Latitude,
                                    long double Longitude) {
    if (Sun) return RiseTransitSetTimesAt(true, Date, Latitude, Longitude, SunStandardAltitude);
    // The Moon's parallax at the requested moment itself, not at 0h.
    TBodyPosition Now;
    FillPosition(Now, false, Date, Latitude, Longitude);
    return RiseTransitSetTimesAt(false, Date, Latitude, Longitude,
                                 0.7275L * Now.Parallax - 34.0L / 60);
}

TRiseTransitSet RiseTransitSetTimesAt(bool Sun, TDateTime Date, long double Latitude,
                                      long double Longitude, long double h0) {
    TRiseSetState S;
    S.Latitude = Latitude;
    S.Longitude = Longitude;
    S.h0 = h0;
    // The UT day Date falls in; before 1900 date-times are negative, so this is the floor.
    const TDateTime D0 = std::floor(Date);
    S.Theta0 = SiderealTime(D0);
    for (int i = 0; i < 3; ++i) FillPosition(S.Day[i], Sun, D0 + (i - 1), Latitude, Longitude);

    const long double Delta2 = S.Day[1].Declination;
    const long double CosH0 =
        (SinD(S.h0) - SinD(Latitude) * SinD(Delta2)) / (CosD(Latitude) * CosD(Delta2));
    // A body that does not cross the horizon that day: rise and set start from the transit.
    const long double H0 = (CosH0 < -1 || CosH0 > 1) ? 0 : ArcCosD(CosH0);

    // Guarded block: any arithmetic fault in it makes all three events 0h of the day. The
    // caller's own flags are kept as they were. They are put back by clearing and raising,
    // not by fesetexceptflag: mingw-w64's fesetexceptflag also rewrites the SSE exception
    // masks (MXCSR 0x1f80 becomes 0x1900), so the next invalid operation anywhere would trap.
    const int CallerFlags = std::fetestexcept(FaultFlags);
    std::feclearexcept(FaultFlags);
    long double m0 = (S.Day[1].RightAscension + Longitude - S.Theta0) / 360;
    long double m1 = m0 - H0 / 360;
    long double m2 = m0 + H0 / 360;
    m0 = DayFraction(m0);
    m1 = DayFraction(m1);
    m2 = DayFraction(m2);
    m0 = m0 + RiseSetCorrection(S, ckTransit, m0);
    m1 = m1 + RiseSetCorrection(S, ckRise, m1);
    m2 = m2 + RiseSetCorrection(S, ckSet, m2);
    // Through volatile storage, so that no part of the block's arithmetic is moved past the
    // flag test.
    volatile long double Fractions[3] = {m0, m1, m2};
    const bool Fault = std::fetestexcept(FaultFlags) != 0;
    std::feclearexcept(FaultFlags);
    if (CallerFlags != 0) std::feraiseexcept(CallerFlags);
    m0 = Fault ? 0 : Fractions[0];
    m1 = Fault ? 0 : Fractions[1];
    m2 = Fault ? 0 : Fractions[2];

    TRiseTransitSet Times;
    Times.Rise = static_cast<TDateTime>(D0 + m1);
    Times.Set = static_cast<TDateTime>(D0 + m2);
    Times.Transit = static_cast<TDateTime>(D0 + m0);
    return Times;
}

TDateTime CalcSunRise(TDateTime Date, long double Latitude, long double Longitude) {
    return RiseTransitSet(true, 0, Date, Latitude, Longitude);
}
TDateTime CalcSunSet(TDateTime Date, long double Latitude, long double Longitude) {
    return RiseTransitSet(true, 1, Date, Latitude, Longitude);
}
TDateTime CalcSunTransit(TDateTime Date, long double Latitude, long double Longitude) {
    return RiseTransitSet(true, 2, Date, Latitude, Longitude);
}
TDateTime CalcMoonRise(TDateTime Date, long double Latitude, long double Longitude) {
    return RiseTransitSet(false, 0, Date, Latitude, Longitude);
}
TDateTime CalcMoonSet(TDateTime Date, long double Latitude, long double Longitude) {
    return RiseTransitSet(false, 1, Date, Latitude, Longitude);
}
TDateTime CalcMoonTransit(TDateTime Date, long double Latitude, long double Longitude) {
    return RiseTransitSet(false, 2, Date, Latitude, Longitude);
}

}  // namespace TimeFunc
