// SPDX-License-Identifier: GPL-3.0-or-later
// The coefficient tables, cell by cell against the book's tables as transcribed in data/,
// and against the check values of the book's worked examples: the sums of Example 47.a are
// formed from the tables with the book's own (1998) arguments, printed beside its example;
// the nutation is read through the library.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "MoonTables.h"
#include "NutationTable.h"
#include "SeasonTables.h"
#include "TimeFunc.h"

using namespace TimeFuncTables;

namespace {

// One of the book's tables in data/: its origin on a first '#' line, then a header and
// the rows as printed, every cell a string.
struct TBookTable {
    std::string Header;
    std::vector<std::vector<std::string>> Rows;
};

TBookTable ReadBookTable(const std::string& Name) {
    const std::string Path = std::string(SELVANE_BOOK_TABLES_DIR) + "/" + Name;
    std::ifstream In(Path);
    EXPECT_TRUE(In) << "cannot read " << Path;
    TBookTable Table;
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.empty() || Line.front() == '#') continue;
        if (Table.Header.empty()) {
            Table.Header = Line;
            continue;
        }
        std::vector<std::string> Cells;
        std::istringstream Fields(Line);
        for (std::string Cell; std::getline(Fields, Cell, ',');) Cells.push_back(Cell);
        Table.Rows.push_back(Cells);
    }
    return Table;
}

long Integer(const std::string& Cell) { return std::stol(Cell); }
// The decimal the book prints, read as the compiler reads the table's literal.
long double Decimal(const std::string& Cell) { return std::strtold(Cell.c_str(), nullptr); }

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

TEST(MoonTables, EveryCellAsTheBookPrintsIt) {
    const TBookTable Lr = ReadBookTable("moon_lr.csv");
    EXPECT_EQ(Lr.Header, "D,M,Mp,F,sigma_l,sigma_r");
    ASSERT_EQ(Lr.Rows.size(), std::size(MoonLrTerms));
    for (std::size_t i = 0; i < Lr.Rows.size(); ++i) {
        SCOPED_TRACE("Table 47.A row " + std::to_string(i + 1));
        const auto& Row = Lr.Rows[i];
        ASSERT_EQ(Row.size(), 6u);
        const auto& t = MoonLrTerms[i];
        EXPECT_EQ(t.D, Integer(Row[0]));
        EXPECT_EQ(t.M, Integer(Row[1]));
        EXPECT_EQ(t.Mp, Integer(Row[2]));
        EXPECT_EQ(t.F, Integer(Row[3]));
        EXPECT_EQ(t.SigmaL, Integer(Row[4]));
        EXPECT_EQ(t.SigmaR, Integer(Row[5]));
    }
    const TBookTable B = ReadBookTable("moon_b.csv");
    EXPECT_EQ(B.Header, "D,M,Mp,F,sigma_b");
    ASSERT_EQ(B.Rows.size(), std::size(MoonBTerms));
    for (std::size_t i = 0; i < B.Rows.size(); ++i) {
        SCOPED_TRACE("Table 47.B row " + std::to_string(i + 1));
        const auto& Row = B.Rows[i];
        ASSERT_EQ(Row.size(), 5u);
        const auto& t = MoonBTerms[i];
        EXPECT_EQ(t.D, Integer(Row[0]));
        EXPECT_EQ(t.M, Integer(Row[1]));
        EXPECT_EQ(t.Mp, Integer(Row[2]));
        EXPECT_EQ(t.F, Integer(Row[3]));
        EXPECT_EQ(t.SigmaB, Integer(Row[4]));
    }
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

TEST(NutationTable, Example22aThroughTheLibrary) {
    // Meeus (1998) example 22.a (21.a of 1991), 1987 April 10 at 0h TD: the full series
    // gives delta psi = -3.788" and the true obliquity 23 deg 26' 36.850"; the 31 largest
    // terms agree to a few thousandths of a second. A place on the ecliptic (beta = 0)
    // shows both: its longitude moves by delta psi and sin(delta) = sin(eps) sin(lambda).
    TBodyPosition P{};
    P.EclipticLongitude = 100;
    P.EclipticLatitude = 0;
    TimeFunc::EclipticToEquatorial(P, DateUtils::EncodeDate(1987, 4, 10));
    const long double DeltaPsi = (P.EclipticLongitude - 100) * 3600;
    EXPECT_NEAR(static_cast<double>(DeltaPsi), -3.788, 0.005);
    const long double Eps =
        std::asin(std::sin(P.Declination * Pi / 180) / std::sin(P.EclipticLongitude * Pi / 180)) *
        180 / Pi;
    EXPECT_NEAR(static_cast<double>(Eps), 23 + 26.0 / 60 + 36.850 / 3600, 0.005 / 3600);
}

TEST(SeasonTables, EveryCellAsTheBookPrintsIt) {
    const TBookTable Means = ReadBookTable("season_mean.csv");
    EXPECT_EQ(Means.Header, "event,c0,c1,c2,c3,c4");
    ASSERT_EQ(Means.Rows.size(), std::size(SeasonMeans));
    std::vector<bool> Seen(std::size(SeasonMeans), false);
    for (const auto& Row : Means.Rows) {
        ASSERT_EQ(Row.size(), 6u);
        // The table is indexed by the event code, not by the book's row.
        const long Event = Integer(Row[0]);
        SCOPED_TRACE("Table 27.B event " + Row[0]);
        ASSERT_GE(Event, 0);
        ASSERT_LT(Event, static_cast<long>(std::size(SeasonMeans)));
        Seen[static_cast<std::size_t>(Event)] = true;
        const auto& c = SeasonMeans[Event];
        EXPECT_EQ(c.c0, Decimal(Row[1]));
        EXPECT_EQ(c.c1, Decimal(Row[2]));
        EXPECT_EQ(c.c2, Decimal(Row[3]));
        EXPECT_EQ(c.c3, Decimal(Row[4]));
        EXPECT_EQ(c.c4, Decimal(Row[5]));
    }
    EXPECT_EQ(Seen, std::vector<bool>(std::size(SeasonMeans), true)) << "each event once";

    const TBookTable Terms = ReadBookTable("season_periodic.csv");
    EXPECT_EQ(Terms.Header, "A,B,C");
    ASSERT_EQ(Terms.Rows.size(), std::size(SeasonTerms));
    for (std::size_t i = 0; i < Terms.Rows.size(); ++i) {
        SCOPED_TRACE("Table 27.C row " + std::to_string(i + 1));
        const auto& Row = Terms.Rows[i];
        ASSERT_EQ(Row.size(), 3u);
        EXPECT_EQ(SeasonTerms[i].A, Integer(Row[0]));
        EXPECT_EQ(SeasonTerms[i].B, Decimal(Row[1]));
        EXPECT_EQ(SeasonTerms[i].C, Decimal(Row[2]));
    }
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
