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
    // Meeus example 45.a (47.a): 12 April 1992, 0h; agreement to 1e-5 degree expected.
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
    // Meeus example 24.a: 13 October 1992, 0h; the apparent longitude carries the three
    // corrections (low-accuracy correction, aberration, full nutation).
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
    EXPECT_NEAR(static_cast<double>(P.Distance / 149597869), 0.9976620, 5e-8);
    EXPECT_EQ(P.Parallax, 42) << "SunPosition leaves the parallax untouched";
}

TEST(SunPosition, RightAscensionIsNotReduced) {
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
    // The Moon of 12 April 1992, 0h, seen from 59.33 N 18.07 E at height 0.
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
    struct TCase {
        int Y, M, D;
        double Angle, AngleTolerance;
        const char* Source;
    };
    const TCase Cases[] = {
        {1992, 4, 12, 69.074, 5e-4, "Meeus example 46.a"},
        {2004, 6, 25, 99.48, 5e-3, "waxing: positive"},
        {2004, 7, 6, -49.07, 5e-3, "waning: negative"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Source);
        const TDateTime D = EncodeDate(c.Y, c.M, c.D);
        const long double i = LunarPhaseAngle(D);
        EXPECT_NEAR(static_cast<double>(i), c.Angle, c.AngleTolerance);
        EXPECT_EQ(MoonIlluminatedFraction(D), (1 + CosD(i)) * 0.5L);
    }
    EXPECT_NEAR(static_cast<double>(MoonIlluminatedFraction(EncodeDate(1992, 4, 12))), 0.6786,
                5e-5);
}

TEST(LunarPhase, FractionFollowsTheMonth) {
    // New moon 17 June 2004 20:27 UT and full moon 2 July 2004 11:09 UT: the fraction has its
    // lowest and highest values there.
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
    EXPECT_NEAR(static_cast<double>(MoonDistanceKm(EncodeDate(1992, 4, 12))), 368409.7, 0.05);
}
