// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reduction of unreduced polynomial angles and the degree sine and cosine on top of it.
// They take a few floating-point operations around each sinl and cosl of the series, so
// they are defined here, for the compiler to inline them into the series' loops: a call
// costs more than the reduction (the long double argument goes through memory).

#include <cfenv>
#include <cmath>
#include <limits>
#include <numbers>

namespace TimeFunc {

namespace AngleDetail {

// n of NormalizeDegrees is a 32-bit signed integer; a quotient beyond it cannot be held.
inline constexpr long double MinTurns = -2147483648.0L;
inline constexpr long double MaxTurns = 2147483647.0L;

constexpr long double PowerOfTwo(int Exponent) {
    long double p = 1;
    for (int i = 0; i < Exponent; ++i) p *= 2;
    return p;
}

// Nearest integer, halves to the even neighbour, exactly as MyMath::Round gives it for any q
// below 2^(digits - 2) in magnitude (beyond that, a value still far outside the 32-bit range),
// without the cost of saving and restoring the floating-point environment: adding
// 1.5 * 2^(digits - 1) leaves no fraction bits, so the sum is rounded in the current rounding
// mode as nearbyint rounds, and taking it away again is exact. Only the sign of a zero result
// may differ from nearbyint's (see NormalizeDegrees).
inline long double RoundToInteger(long double q) {
    constexpr long double Shifter = 1.5L * PowerOfTwo(std::numeric_limits<long double>::digits - 1);
    return (q + Shifter) - Shifter;
}

}  // namespace AngleDetail

// 0 <= r < 360: a less the nearest whole number of turns, n = a/360 rounded to the nearest
// integer, halves to even; then a turn more if that left it negative. Every step but that
// last addition is exact (360 n and a - 360 n take no rounding while n fits 32 bits), so the
// result is the exact remainder, as fmod gives it, plus 360 for a negative one.
inline long double NormalizeDegrees(long double a) {
    using namespace AngleDetail;
    // An angle already inside (0, 360) comes back unchanged from the steps below (a - 360
    // and back again are exact there), so it is returned as it is.
    if (a > 0 && a < 360) return a;
    // The product can round to the other side of a half turn where the quotient would not;
    // then n is one off, and r is the same remainder less or more one turn, a hair beyond
    // a half turn at most (the product's error, under 2^-24 degrees at the largest n); the
    // one turn added back below is exact. Only at the ends of n's range must n be the
    // quotient's own.
    long double n = RoundToInteger(a * (1 / 360.0L));
    if (!(n > MinTurns && n < MaxTurns)) [[unlikely]] {
        n = RoundToInteger(a / 360);
        if (!(n >= MinTurns && n <= MaxTurns)) {
            // Rounding overflow (or a NaN angle): an invalid operation, as the hardware's
            // integer conversion reports it, for the caller's fault check to see.
            std::feraiseexcept(FE_INVALID);
            return std::numeric_limits<long double>::quiet_NaN();
        }
    }
    const long double r = a - 360 * n;
    // One turn at most: r is a hair beyond -180 at the least. A zero r is -0 only for
    // a = -0 (then n = +0); fabs makes it +0 and leaves every other value as it is.
    return r < 0 ? r + 360 : std::fabs(r);
}

inline long double DegreesToRadians(long double a) {
    return NormalizeDegrees(a) * std::numbers::pi_v<long double> * (1 / 180.0L);
}

inline long double SinD(long double a) { return std::sin(DegreesToRadians(a)); }
inline long double CosD(long double a) { return std::cos(DegreesToRadians(a)); }

}  // namespace TimeFunc
