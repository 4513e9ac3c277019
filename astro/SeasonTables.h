// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Equinoxes and solstices for the years 1000..3000: Meeus (1991) ch. 26, Table 26.B (mean
// instants, JDE0 = c0 + c1 Y + c2 Y^2 + c3 Y^3 + c4 Y^4 with Y = (year - 2000) / 1000) and
// Table 26.C (periodic terms A cos(B + C T), B in degrees, C in degrees per Julian century);
// 27.B and 27.C in the 2nd edition.

#include <cstdint>
#include <iterator>

namespace TimeFuncTables {

struct TSeasonMean {
    long double c0, c1, c2, c3, c4;
};

struct TSeasonTerm {
    std::int32_t A;
    long double B, C;
};

// clang-format off
// Indexed by the event code: 0 = December solstice, 1 = March equinox, 2 = June solstice,
// 3 = September equinox (the book prints them March, June, September, December).
inline constexpr TSeasonMean SeasonMeans[] = {
    {2451900.05952L, 365242.74049L, -0.06223L, -0.00823L, 0.00032L},  // December solstice
    {2451623.80984L, 365242.37404L, 0.05169L, -0.00411L, -0.00057L},  // March equinox
    {2451716.56767L, 365241.62603L, 0.00325L, 0.00888L, -0.00030L},  // June solstice
    {2451810.21715L, 365242.01767L, -0.11575L, 0.00337L, 0.00078L},  // September equinox
};

inline constexpr TSeasonTerm SeasonTerms[] = {
    {485, 324.96L, 1934.136L},
    {203, 337.23L, 32964.467L},
    {199, 342.08L, 20.186L},
    {182, 27.85L, 445267.112L},
    {156, 73.14L, 45036.886L},
    {136, 171.52L, 22518.443L},
    {77, 222.54L, 65928.934L},
    {74, 296.72L, 3034.906L},
    {70, 243.58L, 9037.513L},
    {58, 119.81L, 33718.147L},
    {52, 297.17L, 150.678L},
    {50, 21.02L, 2281.226L},
    {45, 247.54L, 29929.562L},
    {44, 325.15L, 31555.956L},
    {29, 60.93L, 4443.417L},
    {18, 155.12L, 67555.328L},
    {17, 288.79L, 4562.452L},
    {16, 198.04L, 62894.029L},
    {14, 199.76L, 31436.921L},
    {12, 95.39L, 14577.848L},
    {12, 287.11L, 31931.756L},
    {12, 320.81L, 34777.259L},
    {9, 227.73L, 1222.114L},
    {8, 15.45L, 16859.074L},
};
// clang-format on
static_assert(std::size(SeasonMeans) == 4);
static_assert(std::size(SeasonTerms) == 24);

}  // namespace TimeFuncTables
