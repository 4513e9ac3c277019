// SPDX-License-Identifier: GPL-3.0-or-later
// Degree trigonometry on top of MyMath, with the reduction of unreduced polynomial angles.

#include <cfenv>
#include <cmath>
#include <limits>
#include <numbers>

#include "MyMath.h"
#include "TimeFunc.h"

namespace TimeFunc {
namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// n of NormalizeDegrees is a 32-bit signed integer; a quotient beyond it cannot be held.
constexpr long double MinTurns = -2147483648.0L;
constexpr long double MaxTurns = 2147483647.0L;

// Nearest integer, halves to the even neighbour, exactly as MyMath::Round gives it for any q
// below 2^(digits - 2) in magnitude (beyond that, a value still far outside the 32-bit range),
// without the cost of saving and restoring the floating-point environment: adding
// 1.5 * 2^(digits - 1) leaves no fraction bits, so the sum is rounded in the current rounding
// mode as nearbyint rounds, and taking it away again is exact. Only the sign of a zero result
// may differ from nearbyint's (see NormalizeDegrees).
constexpr long double PowerOfTwo(int Exponent) {
    long double p = 1;
    for (int i = 0; i < Exponent; ++i) p *= 2;
    return p;
}

long double RoundToInteger(long double q) {
    constexpr long double Shifter = 1.5L * PowerOfTwo(std::numeric_limits<long double>::digits - 1);
    return (q + Shifter) - Shifter;
}

long double ToRadians(long double a) { return NormalizeDegrees(a) * Pi * (1 / 180.0L); }

}  // namespace

long double NormalizeDegrees(long double a) {
    // An angle already inside (0, 360) comes back unchanged from the steps below (a - 360
    // and back again are exact there), so it is returned as it is.
    if (a > 0 && a < 360) return a;
    const long double n = RoundToInteger(a / 360);
    if (!(n >= MinTurns && n <= MaxTurns)) {
        // Rounding overflow (or a NaN angle): an invalid operation, as the hardware's
        // integer conversion reports it, for the caller's fault check to see.
        std::feraiseexcept(FE_INVALID);
        return std::numeric_limits<long double>::quiet_NaN();
    }
    long double r = a - 360 * n;
    while (r < 0) r += 360;
    // The documented steps never give -0 (for a = -0 their n is -0 too, and -0 - -0 = +0);
    // with n = +0 here, a = -0 would stay -0. Adding zero turns -0 into +0 and leaves every
    // other value as it is.
    return r + 0;
}

long double SinD(long double a) { return std::sin(ToRadians(a)); }
long double CosD(long double a) { return std::cos(ToRadians(a)); }
long double TanD(long double a) { return MyMath::Tan(ToRadians(a)); }

long double ArcTan2D(long double Y, long double X) {
    return MyMath::ArcTan2(Y, X) * 180 * (1 / Pi);
}
long double ArcSinD(long double x) { return MyMath::ArcSin(x) * 180 * (1 / Pi); }
long double ArcCosD(long double x) { return MyMath::ArcCos(x) * 180 * (1 / Pi); }
long double ArcTanD(long double x) { return std::atan(x) * (180 / Pi); }

}  // namespace TimeFunc
