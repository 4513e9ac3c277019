// SPDX-License-Identifier: GPL-3.0-or-later
// Delta T: Espenak & Meeus, "Five Millennium Canon of Solar Eclipses", NASA/TP-2006-214141,
// and the polynomial expressions of NASA's eclipse web pages, one table row per printed
// polynomial.

#include "DeltaT.h"

#include <cstddef>
#include <iterator>

namespace DeltaT {
namespace {

// DeltaT = c0 + c1 t + ... + c7 t^7 with t = (y - Origin) / Scale, for From <= y < To. A
// printed term t^3/7129 is the coefficient 1/7129; a missing power is 0.
struct TDeltaTPolynomial {
    long double From, To, Origin, Scale;
    long double c[8];
};

// clang-format off
inline constexpr TDeltaTPolynomial Polynomials[] = {
    {-500, 500, 0, 100,
        {10583.6L, -1014.41L, 33.78311L, -5.952053L, -0.1798452L, 0.022174192L, 0.0090316521L, 0}},
    {500, 1600, 1000, 100,
        {1574.2L, -556.01L, 71.23472L, 0.319781L, -0.8503463L, -0.005050998L, 0.0083572073L, 0}},
    {1600, 1700, 1600, 1, {120, -0.9808L, -0.01532L, 1 / 7129.0L, 0, 0, 0, 0}},
    {1700, 1800, 1700, 1, {8.83L, 0.1603L, -0.0059285L, 0.00013336L, -1 / 1174000.0L, 0, 0, 0}},
    {1800, 1860, 1800, 1,
        {13.72L, -0.332447L, 0.0068612L, 0.0041116L, -0.00037436L, 0.0000121272L,
         -0.0000001699L, 0.000000000875L}},
    {1860, 1900, 1860, 1,
        {7.62L, 0.5737L, -0.251754L, 0.01680668L, -0.0004473624L, 1 / 233174.0L, 0, 0}},
    {1900, 1920, 1900, 1, {-2.79L, 1.494119L, -0.0598939L, 0.0061966L, -0.000197L, 0, 0, 0}},
    {1920, 1941, 1920, 1, {21.20L, 0.84493L, -0.076100L, 0.0020936L, 0, 0, 0, 0}},
    {1941, 1961, 1950, 1, {29.07L, 0.407L, -1 / 233.0L, 1 / 2547.0L, 0, 0, 0, 0}},
    {1961, 1986, 1975, 1, {45.45L, 1.067L, -1 / 260.0L, -1 / 718.0L, 0, 0, 0, 0}},
    {1986, 2005, 2000, 1,
        {63.86L, 0.3345L, -0.060374L, 0.0017275L, 0.000651814L, 0.00002373599L, 0, 0}},
    {2005, 2050, 2000, 1, {62.92L, 0.32217L, 0.005589L, 0, 0, 0, 0, 0}},
};
// clang-format on
static_assert(std::size(Polynomials) == 12);

long double Horner(long double t, const long double (&c)[8]) {
    long double Sum = 0;
    for (std::size_t k = std::size(c); k-- > 0;) Sum = Sum * t + c[k];
    return Sum;
}

// The long-term parabola, u in centuries from 1820.
long double Parabola(long double Year) {
    const long double u = (Year - 1820) / 100;
    return -20 + 32 * u * u;
}

}  // namespace

long double Seconds(long double Year) {
    for (const auto& p : Polynomials)
        if (Year >= p.From && Year < p.To) return Horner((Year - p.Origin) / p.Scale, p.c);
    // 2050..2150: the parabola less a linear term that vanishes in 2150, joining the
    // polynomial of 2005..2050.
    if (Year >= 2050 && Year < 2150) return Parabola(Year) - 0.5628L * (2150 - Year);
    return Parabola(Year);
}

long double DecimalYear(TDateTime D) {
    constexpr TDateTime Year2000 = 36526;  // 1 January 2000, 0h
    return 2000 + (D - Year2000) / 365.2425L;
}

TDateTime DynamicalToUniversal(TDateTime TD) {
    return static_cast<TDateTime>(TD - Seconds(DecimalYear(TD)) / 86400);
}

}  // namespace DeltaT
