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

long double ToRadians(long double a) { return NormalizeDegrees(a) * Pi * (1 / 180.0L); }

}  // namespace

long double NormalizeDegrees(long double a) {
    // An angle already inside (0, 360) comes back unchanged from the steps below (a - 360
    // and back again are exact there), so it is returned as it is. Zero takes the full
    // steps, which turn -0 into +0.
    if (a > 0 && a < 360) return a;
    const long double n = MyMath::Round(a / 360);
    if (!(n >= MinTurns && n <= MaxTurns)) {
        // Rounding overflow (or a NaN angle): an invalid operation, as the hardware's
        // integer conversion reports it, for the caller's fault check to see.
        std::feraiseexcept(FE_INVALID);
        return std::numeric_limits<long double>::quiet_NaN();
    }
    long double r = a - 360 * n;
    while (r < 0) r += 360;
    return r;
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
