// SPDX-License-Identifier: GPL-3.0-or-later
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
    // A lake inside Eurasia: a hole of the continent's polygon, not land.
    {"Caspian Sea, 50.5 E 42.5 N", -50.5, 42.5, false},
    {"Caspian Sea, 51.5 E 39.5 N", -51.5, 39.5, false},
    {"Caspian Sea, 49.5 E 45.5 N", -49.5, 45.5, false},
    {"land west of the Caspian, 45.5 E 41.5 N", -45.5, 41.5, true},
    {"land east of the Caspian, 56.5 E 41.5 N", -56.5, 41.5, true},
};

// Coasts of the land data that run north-south across a whole pixel row within a fifth
// of a pixel of a pixel edge, so one pixel is sea and its neighbour land however the
// coast is anti-aliased. A map drawn one column off in either direction turns one of the
// two. Positions read from land-110m.json: X = longitude east + 180, Y = 90 - latitude.
struct TCoast {
    const char* Name;
    int Row;
    int SeaColumn, LandColumn;
};

constexpr TCoast Coasts[] = {
    {"Oregon, coast at 124.0 W (X 55.90 ... 56.03), 45 ... 44 N", 45, 55, 56},
    {"India near Mumbai, coast at 73.0 E (X 252.87 ... 253.10), 19 ... 18 N", 71, 252, 253},
    {"Hudson Bay, east shore at 78.0 W (X 101.96 ... 102.17), 62 ... 61 N", 28, 101, 102},
    {"Gulf of St Lawrence, shore at 65.0 W (X 114.91 ... 115.20), 48 ... 47 N", 42, 115, 114},
};

// The text on the map is near-white; the zone strip under it is dark navy. Ink is every
// pixel brighter than Threshold; its extent is the box around those pixels, whose middle
// is the text's middle however the glyphs' weight is spread.
struct TInk {
    int Pixels = 0;
    QRect Extent;
    double MiddleColumn() const { return (Extent.left() + Extent.right() + 1) / 2.0; }
    double MiddleRow() const { return (Extent.top() + Extent.bottom() + 1) / 2.0; }
};

TInk InkIn(const QImage& Map, const QRect& Area, double Threshold) {
    TInk ink;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x) {
            if (Luminance(Map.pixel(x, y)) <= Threshold) continue;
            ++ink.Pixels;
            ink.Extent |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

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

TEST(WorldMapPicture, CoastsToThePixel) {
    const QImage map = Picture("map");
    ASSERT_FALSE(map.isNull());
    for (const TCoast& c : Coasts) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(IsSea(map.pixel(c.SeaColumn, c.Row))) << "column " << c.SeaColumn;
        EXPECT_FALSE(IsSea(map.pixel(c.LandColumn, c.Row))) << "column " << c.LandColumn;
    }
}

TEST(WorldMapPicture, ZeroMeridianAndEquatorOnTheirPixels) {
    // Column 180 is 0 deg, over the South Atlantic from 15 S to 45 S; row 90 is the equator
    // over the Pacific and the Indian Ocean.
    const QImage map = Picture("map");
    ASSERT_FALSE(map.isNull());
    for (int y = Row(-15.5); y <= Row(-45.5); y += 7) {
        SCOPED_TRACE(testing::Message() << "row " << y);
        EXPECT_GT(Luminance(map.pixel(180, y)), Luminance(map.pixel(179, y)) + 0.02);
        EXPECT_GT(Luminance(map.pixel(180, y)), Luminance(map.pixel(181, y)) + 0.02);
    }
    for (int x : {Column(125.5), Column(-75.5)}) {
        SCOPED_TRACE(testing::Message() << "column " << x);
        EXPECT_GT(Luminance(map.pixel(x, 90)), Luminance(map.pixel(x, 89)) + 0.02);
        EXPECT_GT(Luminance(map.pixel(x, 90)), Luminance(map.pixel(x, 91)) + 0.02);
    }
}

TEST(WorldMapPicture, LabelsAndZoneNumbersWhereTheyBelong) {
    const QImage map = Picture("map");
    ASSERT_FALSE(map.isNull());
    // Zone z (-11 ... +11) centred on its meridian, column 180 + 15 z, on the dark strip of
    // the bottom rows (171 ... 179).
    for (int zone = -11; zone <= 11; ++zone) {
        SCOPED_TRACE(testing::Message() << "zone " << zone);
        const int column = 180 + 15 * zone;
        const TInk ink = InkIn(map, QRect(column - 7, 171, 15, 9), 0.35);
        EXPECT_GE(ink.Pixels, 6) << "the number is there";
        EXPECT_NEAR(ink.MiddleColumn(), column + 0.5, 1.0) << "centred under its meridian";
    }
    // 150 W ... 150 E along the top, each centred on its meridian; only near-white counts,
    // not the Arctic ice below the labels.
    for (int x = 30; x <= 330; x += 30) {
        SCOPED_TRACE(testing::Message() << "degree label at column " << x);
        const TInk ink = InkIn(map, QRect(x - 13, 0, 27, 10), 0.9);
        EXPECT_GE(ink.Pixels, 3) << "the label is there";
        EXPECT_NEAR(ink.MiddleColumn(), x + 0.5, 1.5) << "centred on its meridian";
    }
    // 60 N ... 60 S along the left, each centred on its parallel.
    for (int y = 30; y <= 150; y += 30) {
        SCOPED_TRACE(testing::Message() << "degree label at row " << y);
        const TInk ink = InkIn(map, QRect(0, y - 6, 24, 13), 0.9);
        EXPECT_GE(ink.Pixels, 3) << "the label is there";
        EXPECT_NEAR(ink.MiddleRow(), y + 0.5, 1.5) << "centred on its parallel";
    }
}
