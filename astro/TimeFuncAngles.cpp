// SPDX-License-Identifier: GPL-3.0-or-later
// Degree trigonometry on top of MyMath (the reduction, the sine and the cosine are inline in
// TimeFuncAngles.h).

#include <cmath>
#include <numbers>

#include "MyMath.h"
#include "TimeFunc.h"

namespace TimeFunc {
namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

}  // namespace

long double TanD(long double a) { return MyMath::Tan(DegreesToRadians(a)); }

long double ArcTan2D(long double Y, long double X) {
    return MyMath::ArcTan2(Y, X) * 180 * (1 / Pi);
}
long double ArcSinD(long double x) { return MyMath::ArcSin(x) * 180 * (1 / Pi); }
long double ArcCosD(long double x) { return MyMath::ArcCos(x) * 180 * (1 / Pi); }
long double ArcTanD(long double x) { return std::atan(x) * (180 / Pi); }

}  // namespace TimeFunc
