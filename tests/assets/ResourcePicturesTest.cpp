// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the window uses is compiled in, at its size and depth.

#include <gtest/gtest.h>

#include <vector>

#include "AssetIcons.h"
#include "PictureReading.h"

namespace {

// Checks the compiled pictures against tables of expected names, sizes and storage depths, and a
// few of them pixel by pixel. WindowPictures builds the case list, and the first test loads each
// case through Picture and lets its TDepth choose the format checks. The other tests look at the
// vertical words, the location marker, the white bars and lines, and the icon sets that IconSet
// puts together. Most load their picture first and stop if it is missing, because a null image has
// no pixels to compare.
enum class TDepth {
    Opaque24,       // stored without alpha: 24 bits per pixel
    Transparent,    // has an alpha channel (lies over the background)
    SixteenColour,  // a palette of at most 16 entries
    Any,
};

// One expected picture. Source takes no part in the checks; it only goes into the trace that names
// a failing case.
struct TPictureCase {
    QString Name;
    int Width, Height;
    TDepth Depth;
    const char* Source;
};

// Joins 30 fixed entries with five for each of the 28 holders, 170 cases in all. A picture added
// to the program is checked only once it has an entry here.
std::vector<TPictureCase> WindowPictures() {
    std::vector<TPictureCase> cases = {
        {"Image29", 800, 480, TDepth::Opaque24, "background: the whole client area, 24 bits"},
        {"newimg", 30, 30, TDepth::Any, "principal-phase icon, 30 x 30"},
        {"firstimg", 30, 30, TDepth::Any, "principal-phase icon, 30 x 30"},
        {"fullimg", 30, 30, TDepth::Any, "principal-phase icon, 30 x 30"},
        {"lastimg", 30, 30, TDepth::Any, "principal-phase icon, 30 x 30"},
        {"exitimg", 99, 16, TDepth::Any, "EXIT normal picture at 690,16 99 x 16"},
        {"exitimg2", 99, 16, TDepth::Any, "EXIT hover picture"},
        {"hideimg", 99, 16, TDepth::Any, "MINIMIZE normal picture at 690,45 99 x 16"},
        {"hideimg2", 99, 16, TDepth::Any, "MINIMIZE hover picture"},
        {"saveimg", 99, 16, TDepth::Any, "SAVE SETTINGS normal picture at 690,74 99 x 16"},
        {"saveimg2", 99, 16, TDepth::Any, "SAVE SETTINGS hover picture"},
        {"changeimg", 98, 18, TDepth::Any, "CHANGE START OF WEEK at 690,101 98 x 18"},
        {"changeimg2", 98, 18, TDepth::Any, "CHANGE START OF WEEK hover picture"},
        {"Helpimg", 99, 16, TDepth::Any, "HELP normal picture at 690,130 99 x 16"},
        {"helpimg2", 99, 16, TDepth::Any, "HELP hover picture"},
        {"Imagestrack2", 10, 7, TDepth::Transparent, "mark before the phase percent"},
        {"Imagedstrack", 10, 7, TDepth::Transparent, "mark before the distance"},
        {"map", 360, 180, TDepth::Opaque24, "world map, one pixel per degree"},
        {"prick", 4, 4, TDepth::Transparent, "location marker with transparent corners"},
        {"prickvanst", 5, 2, TDepth::Any, "arrow bar left of the marker"},
        {"prickhoger", 5, 2, TDepth::Any, "arrow bar right of the marker"},
        {"prickupp", 2, 5, TDepth::Any, "arrow bar above the marker"},
        {"prickner", 2, 5, TDepth::Any, "arrow bar below the marker"},
        {"vansterhoger1", 360, 1, TDepth::Any, "cross-hair line above the pointer"},
        {"vansterhoger2", 360, 1, TDepth::Any, "cross-hair line below the pointer"},
        {"uppner1", 1, 180, TDepth::Any, "cross-hair line left of the pointer"},
        {"uppner2", 1, 180, TDepth::Any, "cross-hair line right of the pointer"},
        {"Traymoon-32", 32, 32, TDepth::SixteenColour,
         "window and design icon, 32 x 32, 16 colours"},
        {"AppIcon-256", 256, 256, TDepth::Transparent, "desktop entry icon"},
        {"AppIcon-48", 48, 48, TDepth::Transparent, "desktop entry icon, small"},
    };
    // Each number gives one phase picture, one 16-colour icon and three larger icons. The larger
    // ones expect an alpha channel where the small one expects a palette.
    for (int k = 1; k <= 28; ++k) {
        cases.push_back({QStringLiteral("Image%1").arg(k), 300, 300, TDepth::Opaque24,
                         "phase picture, 300 x 300, 24 bits"});
        cases.push_back({QStringLiteral("TrayIcon%1-16").arg(k), 16, 16, TDepth::SixteenColour,
                         "tray icon holder, 16 x 16, 16 colours"});
        for (int size : {32, 48, 64}) {
            cases.push_back({QStringLiteral("TrayIcon%1-%2").arg(k).arg(size), size, size,
                             TDepth::Transparent, "larger tray icon variant, full colour"});
        }
    }
    return cases;
}

}  // namespace

TEST(ResourcePictures, EveryPictureAtItsSizeAndDepth) {
    for (const TPictureCase& c : WindowPictures()) {
        SCOPED_TRACE(c.Name.toStdString() + ": " + c.Source);
        const QImage image = Picture(c.Name);
        // Fatal, so the first missing picture ends the whole test and later cases are not looked
        // at.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.Width);
        EXPECT_EQ(image.height(), c.Height);
        switch (c.Depth) {
            case TDepth::Opaque24:
                EXPECT_FALSE(image.hasAlphaChannel());
                // QImage keeps 24-bit colour in 32-bit pixels, so the format is compared; depth()
                // would give 32 here.
                EXPECT_EQ(image.format(), QImage::Format_RGB32) << "read from 8-bit RGB";
                break;
            case TDepth::Transparent:
                EXPECT_TRUE(image.hasAlphaChannel());
                break;
            case TDepth::SixteenColour:
                EXPECT_EQ(image.format(), QImage::Format_Indexed8);
                // colorCount is the length of the colour table, not the number of colours the
                // pixels really use.
                EXPECT_LE(image.colorCount(), 16);
                EXPECT_GE(image.colorCount(), 8) << "a palette of 16 greys, not a few";
                break;
            case TDepth::Any:
                break;
        }
    }
}

TEST(ResourcePictures, VerticalWordsFitBesideTheCoordinateLists) {
    // Imagelat stands at 166,311 and Imagelong at 166,359; the lists begin at x = 179 and
    // the longitude lists end at y = 414.
    const QImage latitude = Picture("Imagelat"), longitude = Picture("Imagelong");
    ASSERT_FALSE(latitude.isNull());
    ASSERT_FALSE(longitude.isNull());
    // The room left of the lists is 13 pixels wide. Latitude may be 48 pixels high (311 to 359)
    // before it meets Longitude, which has 55 (359 to 414).
    EXPECT_LE(latitude.width(), 179 - 166);
    EXPECT_LE(311 + latitude.height(), 359);
    EXPECT_LE(longitude.width(), 179 - 166);
    EXPECT_LE(359 + longitude.height(), 414);
    EXPECT_GT(latitude.height(), 3 * latitude.width()) << "the word runs vertically";
    EXPECT_GT(longitude.height(), latitude.height()) << "Longitude is the longer word";
}

TEST(ResourcePictures, MarkerIsAWhiteRingAroundABlackCentre) {
    const QImage marker = Picture("prick");
    // The exact size keeps the pixel reads below inside the image.
    ASSERT_EQ(marker.size(), QSize(4, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const QRgb p = marker.pixel(x, y);
            // Of the 16 pixels, four are corners, four are centre and the remaining eight form the
            // ring.
            const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
            const bool centre = (x == 1 || x == 2) && (y == 1 || y == 2);
            if (corner) {
                EXPECT_EQ(qAlpha(p), 0);
            } else {
                EXPECT_EQ(qAlpha(p), 255);
                // The mask drops the alpha byte, which is checked on its own above. Corners get no
                // colour check, since a fully transparent pixel shows none.
                EXPECT_EQ(p & 0xFFFFFFu, centre ? 0x000000u : 0xFFFFFFu);
            }
        }
    }
}

TEST(ResourcePictures, BarsAndCrossHairLinesAreWhite) {
    for (const char* name : {"prickvanst", "prickhoger", "prickupp", "prickner", "vansterhoger1",
                             "vansterhoger2", "uppner1", "uppner2"}) {
        SCOPED_TRACE(name);
        const QImage image = Picture(name);
        // A null image has no rows, so the loops below would pass without looking at anything.
        ASSERT_FALSE(image.isNull());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Comparing all four channels also rejects a white pixel that is partly
                // transparent. The fatal form reports one bad pixel and not a whole line of them.
                ASSERT_EQ(image.pixel(x, y), qRgba(255, 255, 255, 255)) << x << "," << y;
            }
        }
    }
}

TEST(ResourcePictures, IconHoldersCarryTheSmallAndTheLargerVariants) {
    // Traymoon has the same four sizes as the 28 numbered holders, so it goes through the same
    // checks.
    std::vector<QString> names{"Traymoon"};
    for (int k = 1; k <= 28; ++k) names.push_back(QStringLiteral("TrayIcon%1").arg(k));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = SelvaneAssets::IconSet(name);
        ASSERT_FALSE(icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        // Other sizes may be present as well; only these four are required.
        for (int size : {16, 32, 48, 64}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        // A tray of 16 pixels gets the 16-colour picture itself, not a scaled large one.
        const QImage small = icon.pixmap(QSize(16, 16)).toImage();
        // Images of different formats never compare equal, so the stored palette picture is first
        // brought to the format the pixmap came back in.
        const QImage stored = Picture(name + "-16").convertToFormat(small.format());
        EXPECT_EQ(small, stored);
    }
    const QList<QSize> appSizes = SelvaneAssets::IconSet("AppIcon").availableSizes();
    EXPECT_TRUE(appSizes.contains(QSize(256, 256)));
    EXPECT_TRUE(appSizes.contains(QSize(16, 16)));
    // An unknown name has to give a null icon, which is what lets the isNull check above catch a
    // missing set.
    EXPECT_TRUE(SelvaneAssets::IconSet("NoSuchIcon").isNull());
}
