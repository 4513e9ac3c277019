// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyMath.h"

#include <cmath>
#include <numbers>

namespace MyMath {
namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
}

long double Tan(long double x) { return std::sin(x) / std::cos(x); }

long double ArcTan2(long double Y, long double X) {
    // The quotient has no value at X = 0; the limit of arctan(Y/X) there is +-pi/2.
    if (X == 0) return Y > 0 ? Pi / 2 : (Y < 0 ? -Pi / 2 : 0);
    long double a = std::atan(Y / X);
    if (X < 0) a = a + Pi;
    return a;
}

long double ArcSin(long double x) {
    // At +-1 the square root vanishes; the limit is +-pi/2.
    if (x == 1) return Pi / 2;
    if (x == -1) return -Pi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

long double ArcCos(long double x) { return Pi / 2 - ArcSin(x); }

long double Round(long double x) { return std::nearbyint(x); }
long double Trunc(long double x) { return std::trunc(x); }
long double Frac(long double x) { return x - std::trunc(x); }

}  // namespace MyMath
