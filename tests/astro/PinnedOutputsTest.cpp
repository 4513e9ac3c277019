// SPDX-License-Identifier: GPL-3.0-or-later
// Outputs of the library pinned to the bit. They were taken from the plain transcription of
// the documented steps (before any speed work) and reproduce under g++ -O2 and clang -O0
// with sanitizers alike: a change of a constant, of the order of an evaluation or of a
// single rounding shows here, however small. They hold for x86-64 (80-bit long double) with
// glibc's extended-precision sine and cosine; another libm may differ in the last bits.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AstroTestSupport.h"
#include "TimeFunc.h"

using namespace TimeFunc;
using DateUtils::EncodeDate;

namespace {

// Rows pair with the values of Outputs() by position alone: What is just the label shown on a
// failure. A new pin needs its row and its value at the same index in both.
struct TPin {
    const char* What;
    // A hexadecimal literal holds the exact bits, with the exponent a power of two: 0x8.52ad...p+4
    // is 0x85.2ad..., about 133.167 degrees. The L suffix matters, since a double would drop the
    // low bits.
    long double Expected;
};

// clang-format off
const TPin Pins[] = {
    {"MoonPosition 1992-04-12 EclipticLongitude", 0x8.52ad237d2cadcp+4L},
    {"MoonPosition 1992-04-12 EclipticLatitude", -0xc.eaa039aff5bc76ep-2L},
    {"MoonPosition 1992-04-12 Distance", 0xb.3e335e7a2333ba8p+15L},
    {"MoonPosition 1992-04-12 RightAscension", 0x8.6b03fda730d9427p+4L},
    {"MoonPosition 1992-04-12 Declination", 0xd.c4b3903e132523ep+0L},
    {"MoonTopocentric 1992-04-12 Parallax", 0xf.df1f7f96a8f5cd8p-4L},
    {"MoonTopocentric 1992-04-12 RightAscension", 0x8.62ae027ffacdbedp+4L},
    {"MoonTopocentric 1992-04-12 Declination", 0xc.f3eed13b15f79f1p+0L},
    {"SunPosition 1992-10-13 EclipticLongitude", 0xc.7e85ba976e2abe4p+4L},
    {"SunPosition 1992-10-13 Distance", 0x8.e55866711420c77p+24L},
    {"SunPosition 1992-10-13 RightAscension", 0xc.6612d3f5ca4d53p+4L},
    {"SunPosition 1992-10-13 Declination", -0xf.91bb03324ef78aap-1L},
    {"SiderealTime 1987-04-10 19:21", 0x8.0bce5435efdep+4L},
    {"LunarPhaseAngle 2004-07-06", -0xc.44696c011c4b3f2p+2L},
    {"MoonIlluminatedFraction 2004-06-21 12:00", 0xf.4afc2e4e9169f7p-7L},
    {"MoonDistanceKm 2004-06-21 12:00", 0xc.4066ae99b8f490ap+15L},
    {"SunDistanceAU 2004-07-05", 0x8.22378b54998b181p-3L},
    {"CalcSunRise 2004-12-21", 0x9.5c6526a38c22p+12L},
    {"CalcSunSet 2004-12-21", 0x9.5c6933fb9fb8p+12L},
    {"CalcSunTransit 2004-12-21", 0x9.5c672d5041b58p+12L},
    {"CalcMoonRise 2004-12-21", 0x9.5c679ae181648p+12L},
    {"CalcMoonSet 2004-12-21", 0x9.5c610def1ea4p+12L},
    {"CalcMoonTransit 2004-12-21", 0x9.5c6ca889fe46p+12L},
    {"CalcSunRise 2004-06-21 69N (midnight sun)", 0x9.1926a5baf1558p+12L},
    {"CalcMoonRise 1850-06-21 18:00", -0x8.d50a378a346d8p+11L},
    {"SeasonStart 2004 event 0", 0x9.5c6879dd38258p+12L},
    {"SeasonStart 2004 event 1", 0x9.4b248dcdd9eb8p+12L},
    {"SeasonStart 2004 event 2", 0x9.50f0a4b6411p+12L},
    {"SeasonStart 2004 event 3", 0x9.56cb03106bdp+12L},
};
// clang-format on

std::string Hex(long double x) {
    char Text[64];
    // Without a precision, %La writes the value exactly, so two texts are equal only if no bit
    // differs. It also tells -0 from 0, which == does not.
    std::snprintf(Text, sizeof Text, "%La", x);
    return Text;
}

std::vector<long double> Outputs() {
    AstroTest::TZoneGuard Zone("UTC0");
    std::vector<long double> Out;
    TBodyPosition M;
    MoonPosition(M, EncodeDate(1992, 4, 12));
    // These must be copied out before MoonTopocentric overwrites M: the right ascension goes from
    // about 134.688 to 134.167.
    Out.insert(Out.end(), {M.EclipticLongitude, M.EclipticLatitude, M.Distance, M.RightAscension,
                           M.Declination});
    // Longitude counts positive to the west, so 18.07 E is passed as -18.07.
    MoonTopocentric(M, EncodeDate(1992, 4, 12), 59.33L, -18.07L, 0);
    Out.insert(Out.end(), {M.Parallax, M.RightAscension, M.Declination});
    TBodyPosition S;
    SunPosition(S, EncodeDate(1992, 10, 13));
    Out.insert(Out.end(), {S.EclipticLongitude, S.Distance, S.RightAscension, S.Declination});
    // The time is a fraction of a day: 19:21 is 19.35 / 24 = 0.80625. The divisor 60.0 keeps 21 /
    // 60 from becoming the integer 0.
    Out.push_back(SiderealTime(EncodeDate(1987, 4, 10) + (19 + 21 / 60.0) / 24));
    Out.push_back(LunarPhaseAngle(EncodeDate(2004, 7, 6)));
    Out.push_back(MoonIlluminatedFraction(EncodeDate(2004, 6, 21) + 0.5));
    Out.push_back(MoonDistanceKm(EncodeDate(2004, 6, 21) + 0.5));
    Out.push_back(SunDistanceAU(EncodeDate(2004, 7, 5)));
    const TDateTime D = EncodeDate(2004, 12, 21);
    Out.push_back(CalcSunRise(D, 59.33L, -18.07L));
    Out.push_back(CalcSunSet(D, 59.33L, -18.07L));
    Out.push_back(CalcSunTransit(D, 59.33L, -18.07L));
    Out.push_back(CalcMoonRise(D, 59.33L, -18.07L));
    Out.push_back(CalcMoonSet(D, 59.33L, -18.07L));
    Out.push_back(CalcMoonTransit(D, 59.33L, -18.07L));
    // No sunrise exists here; the pinned value, about 37266.4, lies some 893 days before the
    // requested day, 38159.
    Out.push_back(CalcSunRise(EncodeDate(2004, 6, 21), 69, -18));
    // Dates this early are negative: the day is -18089, the request at 18:00 is -18088.25, and the
    // rise, about -18088.32, still falls on that day.
    Out.push_back(CalcMoonRise(EncodeDate(1850, 6, 21) + 0.75, 59.33L, -18.07L));
    // Event 0 is the December solstice, so the first result is the latest in the year; events 1 to
    // 3 follow from March on.
    for (std::uint8_t Event = 0; Event < 4; ++Event) Out.push_back(SeasonStart(2004, Event));
    return Out;
}

}  // namespace

TEST(PinnedOutputs, EveryBitAsBefore) {
    const std::vector<long double> Out = Outputs();
    // An assertion, not an expectation: with unequal lengths the loop would read past Pins or
    // leave rows unchecked.
    ASSERT_EQ(Out.size(), std::size(Pins));
    for (std::size_t i = 0; i < Out.size(); ++i) {
        SCOPED_TRACE(Pins[i].What);
        EXPECT_EQ(Hex(Out[i]), Hex(Pins[i].Expected));
    }
}
