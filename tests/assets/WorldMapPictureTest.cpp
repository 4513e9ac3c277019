// The world map's pixel convention: column x is longitude 180 - x (west positive), row y
// is latitude 90 - y, one pixel per degree.

#include <gtest/gtest.h>

#include "PictureReading.h"

namespace {

// Sea is blue; land is green or, near the poles, ice, in which blue barely leads red.
bool IsSea(QRgb P) { return qBlue(P) - qRed(P) > 40; }

int Column(double LongitudeWest) { return static_cast<int>(180 - LongitudeWest); }
int Row(double Latitude) { return static_cast<int>(90 - Latitude); }

struct TPlace {
    const char* Name;
    double LongitudeWest, Latitude;  // inside the pixel, away from grid lines and labels
    bool Land;
};

constexpr TPlace Places[] = {
    {"Congo basin, 23.5 E 1.5 S", -23.5, -1.5, true},
    {"Sahara, 12.5 E 24.5 N", -12.5, 24.5, true},
    {"Brazil, 52.5 W 7.5 S", 52.5, -7.5, true},
    {"central Australia, 134.5 E 23.5 S", -134.5, -23.5, true},
    {"Siberia, 105.5 E 61.5 N", -105.5, 61.5, true},
    {"Canada, 104.5 W 56.5 N", 104.5, 56.5, true},
    {"Greenland ice, 41.5 W 74.5 N", 41.5, 74.5, true},
    {"East Antarctica, 93.5 E 74.5 S", -93.5, -74.5, true},
    {"Chukotka at the left edge, column 0 (180 W), 66.5 N", 179.5, 66.5, true},
    {"Chukotka at the right edge, column 359 (179 E), 66.5 N", -179.5, 66.5, true},
    {"Pacific at the left edge, column 0, 1.5 S", 179.5, -1.5, false},
    {"Pacific at the right edge, column 359, 1.5 S", -179.5, -1.5, false},
    {"Atlantic, 25.5 W 14.5 N", 25.5, 14.5, false},
    {"Indian Ocean, 75.5 E 25.5 S", -75.5, -25.5, false},
    {"South Pacific, 125.5 W 35.5 S", 125.5, -35.5, false},
    {"Mediterranean, 18.5 E 33.5 N", -18.5, 33.5, false},
    {"Gulf of Mexico, 91.5 W 25.5 N", 91.5, 25.5, false},
};

}  // namespace

TEST(WorldMapPicture, LandAndSeaWhereTheyAre) {
    const QImage map = Picture("map");
    ASSERT_EQ(map.size(), QSize(360, 180));
    for (const TPlace& place : Places) {
        SCOPED_TRACE(place.Name);
        const int x = Column(place.LongitudeWest), y = Row(place.Latitude);
        ASSERT_TRUE(map.rect().contains(x, y));
        const QRgb p = map.pixel(x, y);
        EXPECT_EQ(!IsSea(p), place.Land)
            << "pixel " << x << "," << y << " is #" << std::hex << (p & 0xFFFFFF);
    }
}

TEST(WorldMapPicture, GridLinesOnTheTenDegreePixels) {
    // Over open sea at 35.5 S (row 125), from 150 W to 10 W: every tenth column carries a
    // meridian and is lighter than the columns beside it.
    const QImage map = Picture("map");
    ASSERT_FALSE(map.isNull());
    const int y = Row(-35.5);
    for (int x = 30; x <= 170; x += 10) {
        if (x >= 100 && x <= 110) continue;  // South America's southern cone
        SCOPED_TRACE(testing::Message() << "column " << x << " (" << 180 - x << " W)");
        EXPECT_GT(Luminance(map.pixel(x, y)), Luminance(map.pixel(x - 1, y)) + 0.02);
        EXPECT_GT(Luminance(map.pixel(x, y)), Luminance(map.pixel(x + 1, y)) + 0.02);
    }
    // The equator, row 90, over the Pacific.
    EXPECT_GT(Luminance(map.pixel(35, 90)), Luminance(map.pixel(35, 91)) + 0.02);
    EXPECT_GT(Luminance(map.pixel(35, 90)), Luminance(map.pixel(35, 89)) + 0.02);
}
