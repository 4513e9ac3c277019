// The coefficient tables against the check values of the books' worked examples: the sums
// are formed here from the tables alone, with the formulas printed beside the tables.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "MoonTables.h"
#include "NutationTable.h"
#include "SeasonTables.h"

using namespace TimeFuncTables;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
long double Sin(long double Degrees) { return std::sin(std::fmod(Degrees, 360.0L) * Pi / 180); }
long double Cos(long double Degrees) { return std::cos(std::fmod(Degrees, 360.0L) * Pi / 180); }

struct TMoonSums {
    long double L, B, R;
};

struct TMoonArgs {
    long double Lp, D, M, Mp, F;
};

// Meeus (1998) Example 47.a: 1992 April 12, 0h TD.
constexpr long double ExampleT = -0.077221081451L;

TMoonSums SumsFor(const TMoonArgs& a, long double T) {
    const long double E = 1 - 0.002516L * T - 0.0000074L * T * T;
    const long double A1 = 119.75L + 131.849L * T;
    const long double A2 = 53.09L + 479264.290L * T;
    const long double A3 = 313.45L + 481266.484L * T;
    auto Factor = [E](int m) { return m == 0 ? 1.0L : (std::abs(m) == 1 ? E : E * E); };
    TMoonSums S{0, 0, 0};
    for (const auto& t : MoonLrTerms) {
        const long double Arg = t.D * a.D + t.M * a.M + t.Mp * a.Mp + t.F * a.F;
        S.L += t.SigmaL * Factor(t.M) * Sin(Arg);
        S.R += t.SigmaR * Factor(t.M) * Cos(Arg);
    }
    for (const auto& t : MoonBTerms) {
        const long double Arg = t.D * a.D + t.M * a.M + t.Mp * a.Mp + t.F * a.F;
        S.B += t.SigmaB * Factor(t.M) * Sin(Arg);
    }
    S.L += 3958 * Sin(A1) + 1962 * Sin(a.Lp - a.F) + 318 * Sin(A2);
    S.B += -2235 * Sin(a.Lp) + 382 * Sin(A3) + 175 * Sin(A1 - a.F) + 175 * Sin(A1 + a.F) +
           127 * Sin(a.Lp - a.Mp) - 115 * Sin(a.Lp + a.Mp);
    return S;
}

}  // namespace

TEST(MoonTables, ReproduceExample47a) {
    const long double T = ExampleT;
    // 2nd-edition arguments, eqs. 47.1 to 47.5, with which the book computed its example.
    const TMoonArgs Second{
        218.3164477L + 481267.88123421L * T - 0.0015786L * T * T + T * T * T / 538841 -
            T * T * T * T / 65194000,
        297.8501921L + 445267.1114034L * T - 0.0018819L * T * T + T * T * T / 545868 -
            T * T * T * T / 113065000,
        357.5291092L + 35999.0502909L * T - 0.0001536L * T * T + T * T * T / 24490000,
        134.9633964L + 477198.8675055L * T + 0.0087414L * T * T + T * T * T / 69699 -
            T * T * T * T / 14712000,
        93.2720950L + 483202.0175233L * T - 0.0036539L * T * T - T * T * T / 3526000 +
            T * T * T * T / 863310000,
    };
    const TMoonSums S = SumsFor(Second, T);
    // The unrounded sums of the reference tables.
    EXPECT_NEAR(static_cast<double>(S.L), -1127527.03, 0.01);
    EXPECT_NEAR(static_cast<double>(S.B), -3229126.42, 0.01);
    EXPECT_NEAR(static_cast<double>(S.R), -16590875.18, 0.01);
    const long double Lambda = std::fmod(Second.Lp + S.L / 1000000, 360.0L);
    EXPECT_NEAR(static_cast<double>(Lambda < 0 ? Lambda + 360 : Lambda), 133.162655, 5e-7);
    EXPECT_NEAR(static_cast<double>(385000.56L + S.R / 1000), 368409.7, 0.05);
}

TEST(MoonTables, SumsWithTheFirstEditionArguments) {
    const long double T = ExampleT;
    // 1st-edition arguments, eqs. 45.1 to 45.5, as the library evaluates them.
    const TMoonArgs First{
        218.3164591L + 481267.88134236L * T - 0.0013268L * T * T + T * T * T / 538841 -
            T * T * T * T / 65194000,
        297.8502042L + 445267.1115168L * T - 0.00163L * T * T + T * T * T / 545868 -
            T * T * T * T / 113065000,
        357.5291092L + 35999.0502909L * T - 0.0001536L * T * T + T * T * T / 24490000,
        134.9634114L + 477198.8676313L * T + 0.008997L * T * T + T * T * T / 69699 -
            T * T * T * T / 14712000,
        93.2720993L + 483202.0175273L * T - 0.0034029L * T * T - T * T * T / 3526000 +
            T * T * T * T / 863310000,
    };
    const TMoonSums S = SumsFor(First, T);
    EXPECT_NEAR(static_cast<double>(S.L), -1127526, 1);
    EXPECT_NEAR(static_cast<double>(S.B), -3229127, 1);
    EXPECT_NEAR(static_cast<double>(S.R), -16590875, 1);
}

TEST(MoonTables, BlankCellsAreZero) {
    // The book leaves sigma r blank in 14 rows and sigma l in the last row only.
    int BlankR = 0, BlankL = 0;
    for (const auto& t : MoonLrTerms) {
        BlankR += t.SigmaR == 0;
        BlankL += t.SigmaL == 0;
    }
    EXPECT_EQ(BlankR, 14);
    EXPECT_EQ(BlankL, 1);
    EXPECT_EQ(std::end(MoonLrTerms)[-1].SigmaL, 0);
    EXPECT_EQ(std::end(MoonLrTerms)[-1].SigmaR, 8752);
    EXPECT_EQ(MoonLrTerms[0].SigmaL, 6288774);
    EXPECT_EQ(MoonBTerms[0].SigmaB, 5128122);
    EXPECT_EQ(std::end(MoonBTerms)[-1].SigmaB, 107);
}

TEST(NutationTable, FirstAndLastRows) {
    EXPECT_EQ(NutationTerms[0].Omega, 1);
    EXPECT_EQ(NutationTerms[0].Psi0, -171996);
    EXPECT_EQ(NutationTerms[0].Psi1, -1742);
    EXPECT_EQ(NutationTerms[0].Eps0, 92025);
    EXPECT_EQ(NutationTerms[0].Eps1, 89);
    const auto& Last = std::end(NutationTerms)[-1];
    EXPECT_EQ(Last.M, 1);
    EXPECT_EQ(Last.Omega, 1);
    EXPECT_EQ(Last.Psi0, -15);
    EXPECT_EQ(Last.Eps0, 9);
}

TEST(NutationTable, Meeus1987April10) {
    // Meeus example 21.a (1987 April 10, 0h TD, T = -0.127296372348): the 31 largest terms
    // give delta psi = -3.788" and delta epsilon = +9.443" to within a few thousandths.
    const long double T = -0.127296372348L;
    const long double D = 297.85036L + 445267.11148L * T - 0.0019142L * T * T + T * T * T / 189474;
    const long double M = 357.52772L + 35999.05034L * T - 0.0001603L * T * T - T * T * T / 300000;
    const long double Mp = 134.96298L + 477198.867398L * T + 0.0086972L * T * T + T * T * T / 56250;
    const long double F = 93.27191L + 483202.017538L * T - 0.0036825L * T * T + T * T * T / 327270;
    const long double Om = 125.04452L - 1934.136261L * T + 0.0020708L * T * T + T * T * T / 450000;
    long double Psi = 0, Eps = 0;
    for (const auto& t : NutationTerms) {
        const long double Arg = t.D * D + t.M * M + t.Mp * Mp + t.F * F + t.Omega * Om;
        Psi += (t.Psi0 + t.Psi1 * T / 10) * Sin(Arg);
        Eps += (t.Eps0 + t.Eps1 * T / 10) * Cos(Arg);
    }
    EXPECT_NEAR(static_cast<double>(Psi * 0.0001L), -3.788, 0.005);
    EXPECT_NEAR(static_cast<double>(Eps * 0.0001L), 9.443, 0.005);
}

TEST(SeasonTables, ReproduceExample27a) {
    // June solstice 1962: Y = -0.038, JDE0 = 2437837.38589, S = 635.36, delta lambda = 0.9681,
    // JDE = 2437837.39245.
    const long double Y = -0.038L;
    const auto& c = SeasonMeans[2];
    const long double JDE0 =
        c.c0 + c.c1 * Y + c.c2 * Y * Y + c.c3 * Y * Y * Y + c.c4 * Y * Y * Y * Y;
    EXPECT_NEAR(static_cast<double>(JDE0), 2437837.38589, 5e-6);
    const long double T = (JDE0 - 2451545) / 36525;
    const long double W = 35999.373L * T - 2.47L;
    const long double DeltaLambda = 1 + 0.0334L * Cos(W) + 0.0007L * Cos(2 * W);
    long double S = 0;
    for (const auto& t : SeasonTerms) S += t.A * Cos(t.B + t.C * T);
    EXPECT_NEAR(static_cast<double>(S), 635.36, 0.005);
    EXPECT_NEAR(static_cast<double>(DeltaLambda), 0.9681, 5e-5);
    EXPECT_NEAR(static_cast<double>(JDE0 + 0.00001L * S / DeltaLambda), 2437837.39245, 5e-6);
}

TEST(SeasonTables, RowsByEventCode) {
    EXPECT_EQ(SeasonMeans[1].c0, 2451623.80984L) << "March equinox";
    EXPECT_EQ(SeasonMeans[1].c1, 365242.37404L);
    EXPECT_EQ(SeasonMeans[1].c4, -0.00057L);
    EXPECT_EQ(SeasonMeans[2].c4, -0.00030L) << "June solstice";
    EXPECT_EQ(SeasonMeans[0].c0, 2451900.05952L) << "December solstice";
    EXPECT_EQ(SeasonMeans[3].c0, 2451810.21715L) << "September equinox";
    EXPECT_EQ(SeasonTerms[0].A, 485);
    EXPECT_EQ(SeasonTerms[0].B, 324.96L);
    EXPECT_EQ(SeasonTerms[0].C, 1934.136L);
    EXPECT_EQ(std::end(SeasonTerms)[-1].A, 8);
    EXPECT_EQ(std::end(SeasonTerms)[-1].B, 15.45L);
    EXPECT_EQ(std::end(SeasonTerms)[-1].C, 16859.074L);
}
