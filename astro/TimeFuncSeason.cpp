// SPDX-License-Identifier: GPL-3.0-or-later
// Equinoxes and solstices: Meeus (1991) ch. 26, a mean instant from Table 26.B and the
// correction by the 24 periodic terms of Table 26.C.

#include "SeasonTables.h"
#include "TimeFunc.h"

namespace TimeFunc {

TDateTime SeasonStart(int Year, std::uint8_t Event) {
    if (Year < -1000 || Year > 3000) throw E_OutOfAlgorithRange();
    // Every event of these years lies before the Gregorian reform, where JulianToDateTime
    // gives 0.
    if (Year <= 999) return UniversalToLocal(0);

    const long double Y = (Year - 2000) / 1000.0L;
    long double JDE0 = 0;
    if (Event < std::size(TimeFuncTables::SeasonMeans)) {
        const auto& c = TimeFuncTables::SeasonMeans[Event];
        JDE0 = c.c0 + c.c1 * Y + c.c2 * Y * Y + c.c3 * Y * Y * Y + c.c4 * Y * Y * Y * Y;
    }
    const long double T = (JDE0 - 2451545) / 36525;
    const long double W = 35999.373L * T - 2.47L;
    const long double DeltaLambda = 1 + 0.0334L * CosD(W) + 0.0007L * CosD(2 * W);
    long double S = 0;
    for (const auto& Term : TimeFuncTables::SeasonTerms) S += Term.A * CosD(Term.B + Term.C * T);
    const long double JDE = JDE0 + 0.00001L * S / DeltaLambda;
    // JDE taken as a UT Julian Day; the zone's bias is the one in force now.
    return UniversalToLocal(JulianToDateTime(JDE));
}

}  // namespace TimeFunc
