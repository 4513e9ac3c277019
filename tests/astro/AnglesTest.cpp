// SPDX-License-Identifier: GPL-3.0-or-later
// Degree helpers, Julian Day and sidereal time.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <random>

#include "TimeFunc.h"

using namespace TimeFunc;
using DateUtils::EncodeDate;

namespace {

// The angle less whole turns, 0 <= r < 360, computed exactly: fmod has no rounding error.
// The documented reduction (a/360 rounded to the nearest integer, a - 360 n, then 360 added
// while negative) also has none, except in the final addition for a negative angle of
// less than 2^-55 degrees' resolution, where the same addition rounds here too.
long double ExactReduction(long double a) {
    long double r = std::fmod(a, 360.0L);
    if (r < 0) r += 360;
    return r;
}

bool SameValue(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

TEST(NormalizeDegrees, WorkedValues) {
    struct TCase {
        long double a, Expected;
        const char* Source;
    };
    const TCase Cases[] = {
        {-30, 330, "negative angle"},
        {720, 0, "two full turns"},
        {540, 180, "a turn and a half: 540/360 = 1.5 rounds to the even 2, then +360"},
        {180, 180, "half a turn: 0.5 rounds to the even 0"},
        {-180, 180, "minus half a turn"},
        {359.5L, 359.5L, "already reduced"},
        {-720, 0, "minus two turns"},
        {1e7L + 0.25L, 1e7L + 0.25L - 27777 * 360, "millions of degrees, as the polynomials give"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(NormalizeDegrees(c.a), c.Expected);
    }
}

TEST(NormalizeDegrees, EveryResultIsTheAngleLessWholeTurns) {
    // Guards any speed-up of the reduction: every result is the exact one, to the bit, and
    // never a negative zero.
    std::mt19937_64 Random(20040621);
    std::uniform_real_distribution<double> Spread(-1.0, 1.0);
    for (long double Scale : {1.0L, 360.0L, 720.0L, 1e4L, 1e6L, 5e8L}) {
        for (int i = 0; i < 20000; ++i) {
            const long double a = Spread(Random) * Scale + Spread(Random) * 1e-3L;
            const long double r = NormalizeDegrees(a);
            ASSERT_EQ(r, ExactReduction(a)) << static_cast<double>(a);
            ASSERT_FALSE(std::signbit(r)) << static_cast<double>(a);
            ASSERT_TRUE(r >= 0 && r < 360) << static_cast<double>(a);
        }
    }
    for (int k = -2000; k <= 2000; ++k) {
        for (long double Offset : {0.0L, 180.0L, -180.0L, 1e-15L, -1e-15L}) {
            const long double a = 360.0L * k + Offset;
            const long double r = NormalizeDegrees(a);
            ASSERT_EQ(r, ExactReduction(a)) << static_cast<double>(a);
            ASSERT_FALSE(std::signbit(r)) << static_cast<double>(a);
        }
    }
    // Angles a few units in the last place either side of a half turn, where a/360 rounded
    // to an integer depends on the last bit of the quotient.
    for (long double Turns : {0.0L, 1.0L, 7.0L, -3.0L, 1234.0L, -98765.0L, 2147483646.0L}) {
        long double Below = 360 * Turns + 180, Above = Below;
        for (int Step = 0; Step < 8; ++Step) {
            for (long double a : {Below, Above}) {
                const long double r = NormalizeDegrees(a);
                ASSERT_EQ(r, ExactReduction(a)) << static_cast<double>(a);
                ASSERT_FALSE(std::signbit(r)) << static_cast<double>(a);
                ASSERT_TRUE(r >= 0 && r < 360) << static_cast<double>(a);
            }
            Below = std::nextafter(Below, -1e30L);
            Above = std::nextafter(Above, 1e30L);
        }
    }
    struct TCase {
        long double a, Expected;
        const char* Source;
    };
    const TCase Edges[] = {
        {0.0L, 0, "zero"},
        {-0.0L, 0, "-0 comes back as +0"},
        {std::nextafter(360.0L, 0.0L), std::nextafter(360.0L, 0.0L), "just below a full turn"},
        {std::nextafter(0.0L, 1.0L), std::nextafter(0.0L, 1.0L), "the smallest positive angle"},
        {std::nextafter(0.0L, -1.0L), 360, "the smallest negative angle: plus 360 rounds to 360"},
        {-1e-30L, 360, "a tiny negative angle plus 360 rounds to 360"},
    };
    for (const auto& c : Edges) {
        SCOPED_TRACE(c.Source);
        EXPECT_TRUE(SameValue(NormalizeDegrees(c.a), c.Expected));
    }
}

TEST(NormalizeDegrees, RoundingOverflowIsAnInvalidOperation) {
    // n is a 32-bit signed integer: an angle beyond 2^31 turns cannot be reduced, and the
    // fault is reported through the floating-point flags for the caller's fault check.
    struct TCase {
        long double a;
        bool Faults;
        const char* Source;
    };
    const TCase Cases[] = {
        {360.0L * 2147483647, false, "the largest n"},
        {-360.0L * 2147483648.0L, false, "the smallest n"},
        {360.0L * 2147483648.0L, true, "one turn past the largest n"},
        {-360.0L * 2147483649.0L, true, "one turn past the smallest n"},
        {1e30L, true, "far beyond"},
        {std::numeric_limits<long double>::infinity(), true, "infinity"},
        {std::numeric_limits<long double>::quiet_NaN(), true, "not a number"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        std::feclearexcept(FE_ALL_EXCEPT);
        const long double r = NormalizeDegrees(c.a);
        EXPECT_EQ(std::fetestexcept(FE_INVALID) != 0, c.Faults);
        EXPECT_EQ(std::isnan(r), c.Faults);
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(DegreeTrigonometry, ArcTan2DWorkedValues) {
    struct TCase {
        long double Y, X, Expected;
        const char* Source;
    };
    const TCase Cases[] = {
        {1, -1, 135, "second quadrant"},
        {-1, -1, 225, "third quadrant: 225, not -135"},
        {-1, 1, -45, "fourth quadrant: -45, not 315"},
        {1, 1, 45, "first quadrant"},
        {0, -1, 180, "negative X axis"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_NEAR(static_cast<double>(ArcTan2D(c.Y, c.X)), static_cast<double>(c.Expected),
                    1e-13);
    }
}

TEST(DegreeTrigonometry, UnreducedAnglesGiveTheValuesOfTheReducedAngle) {
    // Sine, cosine and tangent of the reduced angle to 20 digits, computed with bc -l
    // (scale 40); the polynomials hand over millions of degrees.
    struct TCase {
        long double a;
        long double Sin, Cos, Tan, Tolerance;
        const char* Source;
    };
    const TCase Cases[] = {
        {30, 0.5L, 0.86602540378443864676L, 0.57735026918962576451L, 1e-18, "reduced"},
        {-30, -0.5L, 0.86602540378443864676L, -0.57735026918962576451L, 1e-18, "negative"},
        {-300, 0.86602540378443864676L, 0.5L, 1.7320508075688772935L, 1e-18,
         "negative, beyond a half turn: 60 degrees"},
        {45 + 360 * 1000, 0.70710678118654752440L, 0.70710678118654752440L, 1, 1e-15,
         "a thousand turns and 45 degrees"},
        // 445267.11148 x 0.2 = 89053.422296 = 247 turns + 133.422296; the product is rounded
        // to 2^-47 degrees, which moves the sine by less than 1e-14.
        {445267.11148L * 0.2L, 0.72630724368661857878L, -0.68737019703239015005L,
         -1.0566463993090373154L, 1e-13, "a lunar polynomial value for T = 0.2"},
        // 12345678.9 = 34293 turns + 198.9, held to 2^-40 degrees.
        {12345678.9L, -0.32391741819814941440L, -0.94608535882754531853L, 0.34237652572868305965L,
         1e-12, "millions of degrees"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_LE(std::fabs(SinD(c.a) - c.Sin), c.Tolerance) << static_cast<double>(SinD(c.a));
        EXPECT_LE(std::fabs(CosD(c.a) - c.Cos), c.Tolerance) << static_cast<double>(CosD(c.a));
        EXPECT_LE(std::fabs(TanD(c.a) - c.Tan), c.Tolerance) << static_cast<double>(TanD(c.a));
    }
}

TEST(DegreeTrigonometry, InversesInDegrees) {
    EXPECT_NEAR(static_cast<double>(ArcSinD(0.5L)), 30.0, 1e-13);
    EXPECT_NEAR(static_cast<double>(ArcCosD(0.5L)), 60.0, 1e-13);
    EXPECT_NEAR(static_cast<double>(ArcTanD(1)), 45.0, 1e-13);
    EXPECT_NEAR(static_cast<double>(ArcTanD(-1e30L)), -90.0, 1e-13);
    EXPECT_NEAR(static_cast<double>(ArcSinD(-1)), -90.0, 1e-13);
    EXPECT_NEAR(static_cast<double>(ArcCosD(-1)), 180.0, 1e-13);
}

TEST(JulianDay, WorkedValuesAndTheGregorianReform) {
    struct TCase {
        TDateTime D;
        long double JD;
        const char* Source;
    };
    const TCase Cases[] = {
        {EncodeDate(2000, 1, 1) + 0.5, 2451545.0L, "J2000.0: 1 January 2000 at 12:00"},
        {EncodeDate(1987, 4, 10), 2446895.5L, "Meeus example 11.a"},
        {EncodeDate(1582, 10, 15), 2299160.5L, "first day of the Gregorian calendar"},
        {EncodeDate(1600, 1, 1) + 0.5, 2305448.0L, "before 1900 the date-time is negative"},
        {EncodeDate(1582, 10, 14), 0, "before the reform: 0"},
        {EncodeDate(1582, 10, 15) - 1e-9, 0, "just before the reform: 0"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(DateTimeToJulian(c.D), c.JD);
    }
}

TEST(JulianDay, BackToDateTime) {
    struct TCase {
        long double JD;
        TDateTime D;
        const char* Source;
    };
    const TCase Cases[] = {
        {2451545.0L, EncodeDate(2000, 1, 1) + 0.5, "J2000.0"},
        {2299160.5L, EncodeDate(1582, 10, 15), "the reform itself"},
        {2299160.4L, 0, "before the reform: 0"},
        {2437837.25L, EncodeDate(1962, 6, 21) + 0.75, "a quarter-day value"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(JulianToDateTime(c.JD), c.D);
    }
}

TEST(SiderealTime, WorkedValues) {
    struct TCase {
        TDateTime D;
        double Expected, Tolerance;
        const char* Source;
    };
    const TCase Cases[] = {
        {EncodeDate(1987, 4, 10), 197.693195, 1e-6, "Meeus example 11.a, 0h UT"},
        {EncodeDate(1987, 4, 10) + (19 + 21 / 60.0) / 24, 128.7378734, 1e-6,
         "Meeus example 11.b, 19:21:00 UT"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_NEAR(static_cast<double>(SiderealTime(c.D)), c.Expected, c.Tolerance);
    }
}
