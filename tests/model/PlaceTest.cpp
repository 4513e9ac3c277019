// SPDX-License-Identifier: GPL-3.0-or-later
// The place from the coordinate lists and the zone offset. Expected values are the
// documented edge cases of the lists (each place keeps a thousandth off the whole degree).
#include <gtest/gtest.h>

#include "Place.h"

namespace {

struct TPlaceCase {
    const char* Entry;
    bool IsLatitude;
    int Index, Hundredths;
    float Value;
};

const TPlaceCase PlaceCases[] = {
    {"00°N.00", true, 89, 0, 0.001f},     {"00°S.00", true, 90, 0, -0.001f},
    {"89°S.99", true, 179, 99, -89.991f}, {"59°N.33", true, 30, 33, 59.331f},
    {"00°W.00", false, 180, 0, 0.001f},   {"00°E.00", false, 181, 0, -0.001f},
    {"180°W.99", false, 0, 99, 180.991f}, {"180°E.99", false, 361, 99, -180.991f},
    {"18°E.05", false, 199, 5, -18.051f},
};

TEST(Place, ListEntriesGiveThePlaceWithItsSign) {
    for (const TPlaceCase& c : PlaceCases) {
        SCOPED_TRACE(c.Entry);
        const float Got = c.IsLatitude ? Place::LatitudeOf(c.Index, c.Hundredths)
                                       : Place::LongitudeOf(c.Index, c.Hundredths);
        EXPECT_FLOAT_EQ(Got, c.Value);
    }
}

TEST(Place, WholeDegreesAndEntriesBothWays) {
    // "00°N" and "00°S" are both 0 degrees; 0 degrees selects "00°S" (and "00°E").
    EXPECT_EQ(Place::LatDegreesOf(89), 0);
    EXPECT_EQ(Place::LatDegreesOf(90), 0);
    EXPECT_EQ(Place::LatIndexOf(0), 90);
    EXPECT_EQ(Place::LongIndexOf(0), 181);
    // Every other entry comes back from its degrees.
    for (int Index = 0; Index < Place::LatitudeEntries; ++Index) {
        if (Index == 89) continue;
        EXPECT_EQ(Place::LatIndexOf(Place::LatDegreesOf(Index)), Index);
    }
    for (int Index = 0; Index < Place::LongitudeEntries; ++Index) {
        if (Index == 180) continue;
        EXPECT_EQ(Place::LongIndexOf(Place::LongDegreesOf(Index)), Index);
    }
    // The map's top row asks for 90°N, which no entry holds.
    EXPECT_EQ(Place::LatIndexOf(90), -1);
}

TEST(Place, ZoneOffsetAddsTheSummerAndTheHalfHour) {
    EXPECT_DOUBLE_EQ(Place::ZoneOffset(0, 1, true), -10.5);
    EXPECT_DOUBLE_EQ(Place::ZoneOffset(24, 1, true), 13.5);
    EXPECT_DOUBLE_EQ(Place::ZoneOffset(8, 0, true), -3.5);  // the half hour also for west
    EXPECT_DOUBLE_EQ(Place::ZoneOffset(12, 0, false), 0.0);
}

}  // namespace
