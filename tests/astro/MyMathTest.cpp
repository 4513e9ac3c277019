// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "MyMath.h"

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Expected is in radians. The rows fix a range from -pi/2 up to 3pi/2, unlike std::atan2, which
// stays within -pi ... pi.
struct TArcTan2Case {
    long double Y, X, Expected;
    const char* Source;
};
const TArcTan2Case ArcTan2Cases[] = {
    {1, 1, Pi / 4, "first quadrant"},
    {1, -1, 3 * Pi / 4, "second quadrant: arctan(-1) + pi"},
    {-1, -1, 5 * Pi / 4, "third quadrant stays above pi, not reduced to -3pi/4"},
    {-1, 1, -Pi / 4, "fourth quadrant stays negative"},
    {1, 0, Pi / 2, "X = 0: the limit for positive Y"},
    {-1, 0, -Pi / 2, "X = 0: the limit for negative Y"},
};

}  // namespace

// For negative X, pi is added to arctan(Y/X) whatever the sign of Y: (-1, -1) gives pi/4 + pi =
// 5pi/4, where std::atan2 gives -3pi/4. The tolerance is about two steps of a double at that size.
TEST(MyMath, ArcTan2KeepsItsOwnRange) {
    for (const auto& c : ArcTan2Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_NEAR(static_cast<double>(MyMath::ArcTan2(c.Y, c.X)), static_cast<double>(c.Expected),
                    1e-15);
    }
}

TEST(MyMath, ArcSinAndArcCosIncludingTheEndPoints) {
    struct TCase {
        long double x, Sin, Cos;
        const char* Source;
    };
    // In each row Sin and Cos add up to pi/2, for example -pi/6 + 2pi/3 for -0.5; a new row has to
    // keep that.
    const TCase Cases[] = {
        {0, 0, Pi / 2, "zero"},
        {0.5L, Pi / 6, Pi / 3, "one half"},
        {-0.5L, -Pi / 6, 2 * Pi / 3, "minus one half"},
        {1, Pi / 2, 0, "end point: the limit instead of a division by zero"},
        {-1, -Pi / 2, Pi, "end point: the limit instead of a division by zero"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_NEAR(static_cast<double>(MyMath::ArcSin(c.x)), static_cast<double>(c.Sin), 1e-15);
        EXPECT_NEAR(static_cast<double>(MyMath::ArcCos(c.x)), static_cast<double>(c.Cos), 1e-15);
    }
}

TEST(MyMath, TanValues) {
    // Exact values at the standard angles, and tan of the other arguments to 20 digits,
    // computed with bc -l (scale 40) as s(x)/c(x). All four quadrants, both signs.
    struct TCase {
        long double x, Tan;
        const char* Source;
    };
    // The arguments keep clear of the odd multiples of pi/2, where the tangent grows without bound
    // and an absolute tolerance of 1e-15 could not be met.
    const TCase Cases[] = {
        {0.1L, 0.10033467208545054506L, "first quadrant, small"},
        {1.0L, 1.5574077246549022305L, "first quadrant"},
        {-1.2L, -2.5721516221263189354L, "fourth quadrant"},
        {3.0L, -0.14254654307427780530L, "second quadrant, near pi"},
        {Pi / 4, 1, "pi/4"},
        {Pi / 3, 1.7320508075688772935L, "pi/3: sqrt 3"},
        {-Pi / 6, -0.57735026918962576451L, "-pi/6: -1/sqrt 3"},
        {3 * Pi / 4, -1, "3pi/4: second quadrant"},
        {-3 * Pi / 4, 1, "-3pi/4: third quadrant"},
        {0, 0, "zero"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_NEAR(static_cast<double>(MyMath::Tan(c.x)), static_cast<double>(c.Tan), 1e-15);
    }
}

TEST(MyMath, RoundHalvesToEvenTruncAndFracKeepTheSign) {
    struct TCase {
        long double x, Round, Trunc, Frac;
    };
    // Trunc cuts towards zero and Frac is what remains, so the two add up to x: -2.75 = -2 +
    // -0.75. A tie goes to the even neighbour, so 1.5 and 2.5 both round to 2, while 2.75 is no
    // tie and goes to 3.
    const TCase Cases[] = {
        {0.5L, 0, 0, 0.5L},   {1.5L, 2, 1, 0.5L},       {2.5L, 2, 2, 0.5L},
        {-0.5L, 0, 0, -0.5L}, {-1.5L, -2, -1, -0.5L},   {-2.5L, -2, -2, -0.5L},
        {2.75L, 3, 2, 0.75L}, {-2.75L, -3, -2, -0.75L},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        // Exact comparison works because the inputs are multiples of a quarter, which binary
        // floating point holds without error. It also accepts a negative zero for -0.5, as -0
        // equals 0.
        EXPECT_EQ(MyMath::Round(c.x), c.Round);
        EXPECT_EQ(MyMath::Trunc(c.x), c.Trunc);
        EXPECT_EQ(MyMath::Frac(c.x), c.Frac);
    }
}
