// SPDX-License-Identifier: GPL-3.0-or-later
// Sun and Moon positions, parallax, phase angle, illuminated fraction and distances.

#include <gtest/gtest.h>

#include <cmath>

#include "TimeFunc.h"

using namespace TimeFunc;
using DateUtils::EncodeDate;

namespace {

// Tolerances are half a unit of the last printed digit unless a row says otherwise.
struct TPositionCase {
    const char* Field;
    long double TBodyPosition::*Member;
    double Expected, Tolerance;
};

void ExpectPosition(const TBodyPosition& P, const TPositionCase* Begin, const TPositionCase* End) {
    for (const auto* c = Begin; c != End; ++c) {
        SCOPED_TRACE(c->Field);
        EXPECT_NEAR(static_cast<double>(P.*(c->Member)), c->Expected, c->Tolerance);
    }
}

}  // namespace

TEST(MoonPosition, Meeus1992April12) {
    // Meeus (1991) example 45.a (47.a of the 1998 edition): 12 April 1992, 0h, the book's
    // values (longitude with the nutation, 133.162655 + 0.004610). Agreement with the book's
    // computation of the same method to its printed digits; against the sky the method is
    // good to about 10" in longitude and 4" in latitude, so these are not sky checks.
    const TPositionCase Cases[] = {
        {"EclipticLongitude", &TBodyPosition::EclipticLongitude, 133.16727, 1e-5},
        {"EclipticLatitude", &TBodyPosition::EclipticLatitude, -3.22913, 1e-5},
        {"Distance", &TBodyPosition::Distance, 368409.7, 0.05},
        {"RightAscension", &TBodyPosition::RightAscension, 134.68847, 1e-5},
        {"Declination", &TBodyPosition::Declination, 13.76836, 1e-5},
    };
    TBodyPosition P;
    P.Parallax = 42;
    MoonPosition(P, EncodeDate(1992, 4, 12));
    ExpectPosition(P, std::begin(Cases), std::end(Cases));
    EXPECT_EQ(P.Parallax, 42) << "MoonPosition leaves the parallax untouched";
}

TEST(SunPosition, Meeus1992October13) {
    // The date of Meeus (1991) example 24.a, 13 October 1992, 0h. Pinned: this code's values.
    // The apparent longitude carries three corrections (the low-accuracy -0.00569 -
    // 0.00478 sin Omega, the aberration and the full nutation), where the book applies the
    // first alone and gets 199.90895, alpha 198.38083, delta -7.78507: about 0.0013 degrees
    // away. The book's distance is R = 0.99766 AU; the seven digits below are this code's.
    const TPositionCase Cases[] = {
        {"Distance", &TBodyPosition::Distance, 149248102, 0.5},
        {"EclipticLongitude", &TBodyPosition::EclipticLongitude, 199.90765, 5e-6},
        {"EclipticLatitude", &TBodyPosition::EclipticLatitude, 0, 0},
        {"RightAscension", &TBodyPosition::RightAscension, 198.37960, 5e-6},
        {"Declination", &TBodyPosition::Declination, -7.78463, 5e-6},
    };
    TBodyPosition P;
    P.Parallax = 42;
    SunPosition(P, EncodeDate(1992, 10, 13));
    ExpectPosition(P, std::begin(Cases), std::end(Cases));
    EXPECT_NEAR(static_cast<double>(P.Distance / 149597869), 0.9976620, 5e-8);  // pinned
    EXPECT_EQ(P.Parallax, 42) << "SunPosition leaves the parallax untouched";
}

TEST(SunPosition, RightAscensionIsNotReduced) {
    // Longitudes and right ascensions to the precision given, from this code: the point is
    // the range of the right ascension, -90..270, on either side of 0 h and of 18 h.
    struct TCase {
        int Y, M, D;
        double Lambda, Alpha, Tolerance;
        const char* Source;
    };
    const TCase Cases[] = {
        {2004, 3, 19, 358.717, -1.177, 5e-4, "longitude just below 360: slightly below 0, not 359"},
        {2004, 6, 21, 89.5, 89.5, 1.0, "just before the June solstice"},
        {2004, 9, 22, 179.5, 179.5, 1.0, "around the September equinox: between 90 and 270"},
        {2004, 12, 21, 269.6, 269.6, 1.0, "just before the December solstice"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        TBodyPosition P;
        SunPosition(P, EncodeDate(c.Y, c.M, c.D));
        EXPECT_NEAR(static_cast<double>(P.EclipticLongitude), c.Lambda, c.Tolerance);
        EXPECT_NEAR(static_cast<double>(P.RightAscension), c.Alpha, c.Tolerance);
        EXPECT_GE(P.EclipticLongitude, 0);
        EXPECT_LT(P.EclipticLongitude, 360);
    }
}

TEST(MoonTopocentric, Stockholm1992April12) {
    // The Moon of 12 April 1992, 0h, seen from 59.33 N 18.07 E at height 0. Pinned: this
    // code's values to 1e-5 degree (no published example for this place).
    const TPositionCase Cases[] = {
        {"Parallax", &TBodyPosition::Parallax, 0.99197, 1e-5},
        {"RightAscension", &TBodyPosition::RightAscension, 134.16748, 1e-5},
        {"Declination", &TBodyPosition::Declination, 12.95286, 1e-5},
    };
    const TDateTime D = EncodeDate(1992, 4, 12);
    TBodyPosition P;
    MoonPosition(P, D);
    const TBodyPosition Geocentric = P;
    MoonTopocentric(P, D, 59.33L, -18.07L, 0);
    ExpectPosition(P, std::begin(Cases), std::end(Cases));
    EXPECT_EQ(P.EclipticLongitude, Geocentric.EclipticLongitude);
    EXPECT_EQ(P.EclipticLatitude, Geocentric.EclipticLatitude);
    EXPECT_EQ(P.Distance, Geocentric.Distance);
}

TEST(MoonTopocentric, HeightRaisesTheObserver) {
    // Meeus (1991) ch. 10: higher up, rho sin phi' grows, so the declination correction grows.
    // To first order by the parallax (0.99 degree, in radians 0.0173) times the growth of
    // rho sin phi', 8 km / 6378.14 km x sin 59.33 = 0.00108: about -0.0011 degree.
    const TDateTime D = EncodeDate(1992, 4, 12);
    TBodyPosition Low, High;
    MoonPosition(Low, D);
    High = Low;
    MoonTopocentric(Low, D, 59.33L, -18.07L, 0);
    MoonTopocentric(High, D, 59.33L, -18.07L, 8000);
    EXPECT_LT(High.Declination, Low.Declination);
    EXPECT_NEAR(static_cast<double>(High.Declination - Low.Declination), -0.0011, 0.0003);
    EXPECT_EQ(High.Parallax, Low.Parallax);
}

TEST(LunarPhase, AnglesAndIlluminatedFraction) {
    // Meeus (1991) example 46.a gives k = 0.6786 for 12 April 1992 (i = 69.0756 with a more
    // accurate Sun than the library's). The angles, and the fractions of the 2004 days, are
    // this code's, pinned: the point of those rows is the sign of the angle (positive while
    // waxing) and the fraction that goes with it.
    struct TCase {
        int Y, M, D;
        double Angle, AngleTolerance, Fraction, FractionTolerance;
        const char* Source;
    };
    const TCase Cases[] = {
        {1992, 4, 12, 69.074, 5e-4, 0.6786, 5e-5, "Meeus example 46.a: the book's fraction"},
        {2004, 6, 25, 99.48, 5e-3, 0.41766, 5e-5, "waxing: positive"},
        {2004, 7, 6, -49.07, 5e-3, 0.82758, 5e-5, "waning: negative"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        const TDateTime D = EncodeDate(c.Y, c.M, c.D);
        EXPECT_NEAR(static_cast<double>(LunarPhaseAngle(D)), c.Angle, c.AngleTolerance);
        EXPECT_NEAR(static_cast<double>(MoonIlluminatedFraction(D)), c.Fraction,
                    c.FractionTolerance);
    }
}

TEST(LunarPhase, FractionFollowsTheMonth) {
    // New moon 17 June 2004 20:27 UT and full moon 2 July 2004 11:09 UT, the published phase
    // times (U.S. Naval Observatory, Phases of the Moon): the fraction has its lowest and
    // highest values there, within the six hours checked.
    const TDateTime NewMoon = EncodeDate(2004, 6, 17) + (20 + 27 / 60.0) / 24;
    const TDateTime FullMoon = EncodeDate(2004, 7, 2) + (11 + 9 / 60.0) / 24;
    for (double Hours : {-6.0, 6.0}) {
        SCOPED_TRACE(Hours);
        EXPECT_LT(MoonIlluminatedFraction(NewMoon), MoonIlluminatedFraction(NewMoon + Hours / 24));
        EXPECT_GT(MoonIlluminatedFraction(FullMoon),
                  MoonIlluminatedFraction(FullMoon + Hours / 24));
    }
    EXPECT_LT(MoonIlluminatedFraction(NewMoon), 0.002);
    EXPECT_GT(MoonIlluminatedFraction(FullMoon), 0.998);
    // The phase angle is near 180 at new moon and near 0 at full moon; its sign says waxing.
    EXPECT_LT(LunarPhaseAngle(NewMoon - 0.5), -170) << "waning before new moon";
    EXPECT_GT(LunarPhaseAngle(NewMoon + 0.5), 170) << "waxing after it";
    EXPECT_GT(LunarPhaseAngle(FullMoon - 0.5), 0) << "waxing before full moon";
    EXPECT_LT(LunarPhaseAngle(FullMoon - 0.5), 20);
    EXPECT_LT(LunarPhaseAngle(FullMoon + 0.5), 0) << "waning after it";
    EXPECT_GT(LunarPhaseAngle(FullMoon + 0.5), -20);
}

TEST(Distances, SunInAstronomicalUnits) {
    struct TCase {
        int Y, M, D;
        double AU;
        const char* Source;
    };
    // Pinned: this code's distances at 0h of the days of the 2004 perihelion and aphelion,
    // to 5e-7 AU, finer than the low-accuracy solar series follows the real Earth (it leaves
    // out the planets' perturbations, some 1e-5 AU).
    const TCase Cases[] = {
        {2004, 1, 4, 0.983294, "perihelion 2004"},
        {2004, 7, 5, 1.016708, "aphelion 2004"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_NEAR(static_cast<double>(SunDistanceAU(EncodeDate(c.Y, c.M, c.D))), c.AU, 5e-7);
    }
}

TEST(Distances, MoonDistanceIsThatOfMoonPositionToTheBit) {
    // MoonDistanceKm sums only the distance terms; it must agree with the full position.
    for (TDateTime D = EncodeDate(1900, 1, 1) + 0.123; D < EncodeDate(2100, 1, 1); D += 97.37) {
        TBodyPosition P;
        MoonPosition(P, D);
        ASSERT_EQ(MoonDistanceKm(D), P.Distance) << D;
    }
    // Meeus (1991) example 45.a.
    EXPECT_NEAR(static_cast<double>(MoonDistanceKm(EncodeDate(1992, 4, 12))), 368409.7, 0.05);
}
