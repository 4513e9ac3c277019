// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon: geocentric position (Meeus (1991) ch. 45, complete tables), correction for
// parallax (ch. 39) and illuminated fraction (ch. 46).

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "MoonTables.h"
#include "MyMath.h"
#include "TimeFunc.h"
#include "TimeFuncCommon.h"

namespace TimeFunc {
namespace {

using Common::Centuries;

constexpr long double Pi = std::numbers::pi_v<long double>;

// The sine of the Sun's equatorial horizontal parallax, 8.794" (Meeus (1991) eq. 39.1), the
// same in every call: taken once, so that every compiler makes the same calls per position
// (one that can evaluate the sine at compile time would otherwise drop it from some only).
const long double SinOfSunParallax = SinD(8.794L / 3600);

// Meeus (1991) eqs. 45.1 to 45.6: the Moon's fundamental arguments (not reduced; SinD and
// CosD reduce them).
struct TMoonArguments {
    long double D, M, Mp, F;
    long double PowersOfE[3];  // 1, E, E^2
};

TMoonArguments MoonArguments(long double T) {
    TMoonArguments A;
    A.D = 297.8502042L + 445267.1115168L * T - 0.00163L * T * T + T * T * T / 545868 -
          T * T * T * T / 113065000;
    A.M = 357.5291092L + 35999.0502909L * T - 0.0001536L * T * T + T * T * T / 24490000;
    A.Mp = 134.9634114L + 477198.8676313L * T + 0.008997L * T * T + T * T * T / 69699 -
           T * T * T * T / 14712000;
    A.F = 93.2720993L + 483202.0175273L * T - 0.0034029L * T * T - T * T * T / 3526000 +
          T * T * T * T / 863310000;
    const long double E = 1 - 0.002516L * T - 0.0000074L * T * T;
    A.PowersOfE[0] = 1;
    A.PowersOfE[1] = E;
    A.PowersOfE[2] = E * E;
    return A;
}

// Terms with the Sun's mean anomaly are scaled by E, or E^2 when M appears twice (|M| <= 2 in
// both tables); looked up rather than branched on, the multiplier changing from term to term.
long double Eccentricity(const TMoonArguments& A, int MultiplierOfM) {
    return A.PowersOfE[std::abs(MultiplierOfM)];
}

template <typename TTerm>
long double Argument(const TMoonArguments& A, const TTerm& Term) {
    return A.D * Term.D + A.M * Term.M + A.Mp * Term.Mp + A.F * Term.F;
}

// Sigma r of Table 45.A, in 0.001 km.
long double SumR(const TMoonArguments& A) {
    long double Sr = 0;
    for (const auto& Term : TimeFuncTables::MoonLrTerms)
        Sr += Term.SigmaR * CosD(Argument(A, Term)) * Eccentricity(A, Term.M);
    return Sr;
}

long double DistanceFromSum(long double Sr) { return 385000.56L + Sr * 0.001L; }

}  // namespace

void MoonPosition(TBodyPosition& P, TDateTime D) {
    const long double T = Centuries(D);
    const TMoonArguments A = MoonArguments(T);
    const long double Lp = 218.3164591L + 481267.88134236L * T - 0.0013268L * T * T +
                           T * T * T / 538841 - T * T * T * T / 65194000;
    const long double A1 = 119.75L + 131.849L * T;
    const long double A2 = 53.09L + 479264.29L * T;
    const long double A3 = 313.45L + 481266.484L * T;

    // Sigma l and Sigma r of one table: each term's argument and factor serve both sums.
    long double Sl = 0;
    long double Sr = 0;
    for (const auto& Term : TimeFuncTables::MoonLrTerms) {
        const long double Arg = Argument(A, Term);
        const long double E = Eccentricity(A, Term.M);
        Sl += Term.SigmaL * SinD(Arg) * E;
        Sr += Term.SigmaR * CosD(Arg) * E;
    }
    Sl += 3958 * SinD(A1) + 1962 * SinD(Lp - A.F) + 318 * SinD(A2);

    long double Sb = 0;
    for (const auto& Term : TimeFuncTables::MoonBTerms)
        Sb += Term.SigmaB * SinD(Argument(A, Term)) * Eccentricity(A, Term.M);
    Sb += -2235 * SinD(Lp) + 382 * SinD(A3) + 175 * SinD(A1 - A.F) + 175 * SinD(A1 + A.F) +
          127 * SinD(Lp - A.Mp) - 115 * SinD(Lp + A.Mp);

    P.EclipticLongitude = Lp + Sl * 0.000001L;
    P.EclipticLatitude = Sb * 0.000001L;
    P.Distance = DistanceFromSum(Sr);
    EclipticToEquatorial(P, D);
}

long double MoonDistanceKm(TDateTime D) {
    // The same arithmetic as MoonPosition's distance, without the longitude, latitude and
    // nutation it does not need.
    return DistanceFromSum(SumR(MoonArguments(Centuries(D))));
}

void MoonTopocentric(TBodyPosition& P, TDateTime D, long double Latitude, long double Longitude,
                     long double Height) {
    // Meeus (1991) ch. 10: the observer's geocentric place. The factor is b/a squared,
    // 0.99664719^2, taken in extended precision.
    const long double u = ArcTanD(0.99330562133489609997L * TanD(Latitude));
    const long double RhoSinPhi = 0.99664719L * SinD(u) + Height / 6378140 * SinD(Latitude);
    const long double RhoCosPhi = CosD(u) + Height / 6378140 * CosD(Latitude);

    // Meeus (1991) ch. 39: equatorial horizontal parallax, eqs. 39.2 and 39.3
    const long double Delta = P.Distance;
    P.Parallax = ArcSinD(SinOfSunParallax / (Delta / KmPerAU));
    const long double Alpha = P.RightAscension;
    const long double Delta0 = P.Declination;
    const long double H = SiderealTime(D) - Longitude - Alpha;
    const long double s = SinD(P.Parallax);
    const long double DeltaAlpha =
        ArcTanD(-RhoCosPhi * s * SinD(H) / (CosD(Delta0) - RhoCosPhi * s * CosD(H)));
    P.RightAscension = Alpha + DeltaAlpha;
    P.Declination = ArcTanD((SinD(Delta0) - RhoSinPhi * s) * CosD(DeltaAlpha) /
                            (CosD(Delta0) - RhoCosPhi * s * CosD(H)));
}

long double LunarPhaseAngle(TDateTime D) {
    TBodyPosition S;
    TBodyPosition Mo;
    SunPosition(S, D);
    MoonPosition(Mo, D);
    // Meeus (1991) eqs. 46.2 and 46.3 (radians)
    const long double Psi = MyMath::ArcCos(CosD(Mo.EclipticLatitude) *
                                           CosD(Mo.EclipticLongitude - S.EclipticLongitude));
    const long double R = S.Distance;
    const long double Delta = Mo.Distance;
    long double i = std::atan(R * std::sin(Psi) / (Delta - R * std::cos(Psi))) * (180 / Pi);
    if (i < 0) i += 180;
    if (NormalizeDegrees(Mo.EclipticLongitude - S.EclipticLongitude) > 180) i = -i;
    return i;
}

long double MoonIlluminatedFraction(TDateTime D) {
    // Meeus (1991) eq. 46.1
    return (1 + CosD(LunarPhaseAngle(D))) * 0.5L;
}

}  // namespace TimeFunc
