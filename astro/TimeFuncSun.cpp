// SPDX-License-Identifier: GPL-3.0-or-later
// Nutation, the apparent equatorial place of a body, and the Sun's position: Meeus (1991)
// ch. 21 (nutation cut to its 31 largest terms), ch. 12 (ecliptic to equatorial) and
// ch. 24 (solar coordinates, low accuracy).

#include "NutationTable.h"
#include "TimeFunc.h"
#include "TimeFuncCommon.h"

namespace TimeFunc {
using Common::Centuries;

namespace {

// Meeus (1991) ch. 21: longitude of the Moon's ascending node, not reduced. The nutation
// and the Sun's apparent-place correction both take it.
long double AscendingNode(long double T) {
    return 125.04452L - 1934.136261L * T + 0.0020708L * T * T + T * T * T / 450000;
}

}  // namespace

void EclipticToEquatorial(TBodyPosition& P, TDateTime D) {
    const long double T = Centuries(D);
    // Meeus (1991) ch. 21: fundamental arguments of the nutation
    const long double Omega = NormalizeDegrees(AscendingNode(T));
    const long double Dm =
        NormalizeDegrees(297.85036L + 445267.11148L * T - 0.0019142L * T * T + T * T * T / 189474);
    const long double M =
        NormalizeDegrees(357.52772L + 35999.05034L * T - 0.0001603L * T * T - T * T * T / 300000);
    const long double Mp =
        NormalizeDegrees(134.96298L + 477198.867398L * T + 0.0086972L * T * T + T * T * T / 56250);
    const long double F =
        NormalizeDegrees(93.27191L + 483202.017538L * T - 0.0036825L * T * T + T * T * T / 327270);

    long double DeltaPsi = 0;
    long double DeltaEps = 0;
    for (const auto& Term : TimeFuncTables::NutationTerms) {
        const long double Arg =
            Dm * Term.D + M * Term.M + Mp * Term.Mp + F * Term.F + Omega * Term.Omega;
        DeltaPsi += (Term.Psi0 + Term.Psi1 * T * 0.1L) * SinD(Arg);
        DeltaEps += (Term.Eps0 + Term.Eps1 * T * 0.1L) * CosD(Arg);
    }
    DeltaPsi = DeltaPsi * 0.0001L / 3600;
    DeltaEps = DeltaEps * 0.0001L / 3600;

    // Meeus (1991) eq. 21.2: mean obliquity in arcseconds, then the true obliquity
    const long double Eps0 = 84381.448L - 46.815L * T - 0.00059L * T * T + 0.001813L * T * T * T;
    const long double Eps = Eps0 / 3600 + DeltaEps;

    P.EclipticLongitude = NormalizeDegrees(P.EclipticLongitude + DeltaPsi);
    const long double Lambda = P.EclipticLongitude;
    const long double Beta = P.EclipticLatitude;
    // Meeus (1991) eqs. 12.3 and 12.4; the right ascension keeps ArcTan2D's range
    P.RightAscension = ArcTan2D(SinD(Lambda) * CosD(Eps) - TanD(Beta) * SinD(Eps), CosD(Lambda));
    P.Declination = ArcSinD(SinD(Beta) * CosD(Eps) + CosD(Beta) * SinD(Eps) * SinD(Lambda));
}

void SunPosition(TBodyPosition& P, TDateTime D) {
    const long double T = Centuries(D);
    // Meeus (1991) ch. 24, eqs. 24.2 to 24.5
    const long double L0 = 280.46645L + 36000.76983L * T + 0.0003032L * T * T;
    const long double e = 0.016708617L - 0.000042037L * T - 0.0000001236L * T * T;
    const long double M =
        357.5291L + 35999.0503L * T - 0.0001559L * T * T - 0.00000048L * T * T * T;
    const long double C = (1.9146L - 0.004817L * T - 0.000014L * T * T) * SinD(M) +
                          (0.019993L - 0.000101L * T) * SinD(2 * M) + 0.00029L * SinD(3 * M);
    const long double TrueLongitude = NormalizeDegrees(L0 + C);
    const long double v = M + C;
    P.Distance = 1.000001018L * (1 - e * e) / (1 + e * CosD(v)) * KmPerAU;  // eq. 24.5
    const long double R = P.Distance / KmPerAU;
    const long double Omega = AscendingNode(T);
    // The low-accuracy apparent-place correction, a separate aberration term, and below the
    // full nutation in longitude: all three are applied.
    P.EclipticLongitude =
        NormalizeDegrees(TrueLongitude - 0.00569L - 0.00478L * SinD(Omega) - (20.4898L / 3600) / R);
    P.EclipticLatitude = 0;
    EclipticToEquatorial(P, D);
}

long double SunDistanceAU(TDateTime D) {
    TBodyPosition P;
    SunPosition(P, D);
    return P.Distance / KmPerAU;
}

}  // namespace TimeFunc
