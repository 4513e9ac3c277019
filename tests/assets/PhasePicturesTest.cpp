// SPDX-License-Identifier: GPL-3.0-or-later
// Each phase picture is lit on the side and by the share its slots call for: right while
// waxing, left while waning, the lit share rising towards full moon and falling after.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PictureReading.h"

namespace {

struct TSlotCase {
    int Picture;  // Image<k>, TrayIcon<k>
    int FirstSlot, LastSlot;
    double Low, High;  // AgeValue range of the slots (0 new ... 10000 full)
    int Side;          // +1 lit on the right, -1 on the left, 0 neither
};

// Slot table of the window and the age classification's ranges, as the lunar model
// classifies the mean age (model/, LunarPhase) and the generator draws them
// (assets/generator/PhaseTable.h): the program's own values. Slots 13, 18 and 20 are
// never a day's slot: the animation only passes through them. Image14 holds slots 18 and
// 19 and so shows slot 19's range; Image11 (slot 13) and Image15 (slot 20) hold theirs
// alone and show the middle between their neighbour pictures' phases: Image11 between
// Image10 (7523.5) and Image12 (8607), Image15 between Image14 (9003) and Image16 (8315.5).
constexpr TSlotCase Slots[] = {
    {24, 1, 1, 0, 349, 0},
    {25, 2, 2, 350, 499, +1},
    {1, 3, 3, 500, 791, +1},
    {2, 4, 4, 792, 1583, +1},
    {3, 5, 5, 1584, 2375, +1},
    {4, 6, 6, 2376, 3167, +1},
    {5, 7, 7, 3168, 3959, +1},
    {6, 8, 8, 3960, 4751, +1},
    {7, 9, 9, 4752, 5543, +1},
    {8, 10, 10, 5544, 6335, +1},
    {9, 11, 11, 6336, 7127, +1},
    {10, 12, 12, 7128, 7919, +1},
    {11, 13, 13, 8065.25, 8065.25, +1},
    {12, 14, 15, 7920, 9294, +1},
    {13, 16, 17, 9295, 10000, 0},
    {14, 18, 19, 8712, 9294, -1},
    {15, 20, 20, 8659.25, 8659.25, -1},
    {16, 21, 21, 7920, 8711, -1},
    {17, 22, 22, 7128, 7919, -1},
    {18, 23, 23, 6336, 7127, -1},
    {19, 24, 24, 5544, 6335, -1},
    {27, 25, 25, 4752, 5543, -1},
    {20, 26, 26, 3960, 4751, -1},
    {21, 27, 27, 3168, 3959, -1},
    {22, 28, 28, 2376, 3167, -1},
    {23, 29, 29, 1584, 2375, -1},
    {26, 30, 30, 792, 1583, -1},
    {28, 31, 31, 350, 791, -1},
};

// The sunlit share of the disk at an AgeValue: elongation 180 deg x value / 10000.
double LitShareAt(double AgeValue) {
    const double elongation = std::numbers::pi * AgeValue / 10000.0;
    return (1 - std::cos(elongation)) / 2;
}

std::string Trace(const char* Kind, const TSlotCase& c) {
    return testing::PrintToString(Kind) + std::to_string(c.Picture) + ", slots " +
           std::to_string(c.FirstSlot) + ".." + std::to_string(c.LastSlot);
}

// Disk: any pixel above black (the earthshine shows the whole disk); sunlit: above the
// earthshine and the new moon's rim.
TLitMeasure MeasurePhasePicture(int K) {
    return MeasureLit(Picture(QStringLiteral("Image%1").arg(K)), 1, 40);
}

// Disk: opaque pixels above the dark outline ring; sunlit: above the night side and its rim.
constexpr int IconDiskLevel = 36, IconLitLevel = 96;
// The icons are exposed brighter than the pictures (the generator's exposures, 2.0 against
// 1.15): sunlight that reaches the icons' lit level of 96 gives a grey of 75 in a picture.
constexpr int PictureLitLevelOfIcons = 75;
TLitMeasure MeasureTrayIcon(int K, int Size = 16) {
    return MeasureLit(Picture(QStringLiteral("TrayIcon%1-%2").arg(K).arg(Size)), IconDiskLevel,
                      IconLitLevel);
}

void ExpectSide(const TLitMeasure& M, int Side) {
    if (Side > 0) {
        EXPECT_GT(M.Offset, 0.01) << "lit on the right";
    } else if (Side < 0) {
        EXPECT_LT(M.Offset, -0.01) << "lit on the left";
    } else if (M.Share > 0.5) {
        EXPECT_NEAR(M.Offset, 0, 0.03) << "evenly lit";
    }
}

}  // namespace

TEST(PhasePictures, LitSideAndShareFollowTheSlots) {
    double previous = -1;
    for (const TSlotCase& c : Slots) {
        SCOPED_TRACE(Trace("Image", c));
        const TLitMeasure m = MeasurePhasePicture(c.Picture);
        ExpectSide(m, c.Side);
        // Pixels just inside the terminator are too dim to count as lit: a little below.
        EXPECT_GE(m.Share, LitShareAt(c.Low) - 0.04);
        EXPECT_LE(m.Share, LitShareAt(c.High) + 0.01);
        // Rising up to full moon (slot 16), falling after it.
        if (previous >= 0) {
            if (c.FirstSlot <= 16) {
                EXPECT_GT(m.Share, previous);
            } else {
                EXPECT_LT(m.Share, previous);
            }
        }
        previous = m.Share;
    }
}

TEST(PhasePictures, NewAndFullMoon) {
    EXPECT_LT(MeasurePhasePicture(24).Share, 0.002) << "new moon: a dark disk";
    const QImage newMoon = Picture("Image24");
    ASSERT_FALSE(newMoon.isNull());
    EXPECT_GT(qGray(newMoon.pixel(150, 150)), 1) << "the dark disk still shows";
    EXPECT_EQ(qGray(newMoon.pixel(2, 2)), 0) << "black surround";
    EXPECT_GT(MeasurePhasePicture(13).Share, 0.97) << "full moon";
}

TEST(PhasePictures, TrayIconsShowThePhaseOfTheirPicture) {
    // Each icon against its own picture: the same lit share, and the lit part as far to
    // the same side. At 64 pixels a pixel is 1/2800 of the disk; at 16 pixels a sunlit
    // limb pixel is kept light, so a crescent thinner than a pixel shows as a one-pixel arc
    // and more than its share, never less.
    struct TSizeCase {
        int Size;
        double ShareBelow, ShareAbove, Offset;  // largest differences from the picture
    };
    constexpr TSizeCase sizes[] = {{64, 0.03, 0.03, 0.15}, {16, 0.11, 0.13, 0.2}};
    for (const TSlotCase& c : Slots) {
        const TLitMeasure picture = MeasureLit(Picture(QStringLiteral("Image%1").arg(c.Picture)), 1,
                                               PictureLitLevelOfIcons);
        for (const TSizeCase& size : sizes) {
            SCOPED_TRACE(Trace("TrayIcon", c) + " at " + std::to_string(size.Size) + " px");
            const TLitMeasure icon = MeasureTrayIcon(c.Picture, size.Size);
            ExpectSide(icon, c.Side);
            EXPECT_GE(icon.Share, picture.Share - size.ShareBelow) << "lit share of the picture";
            EXPECT_LE(icon.Share, picture.Share + size.ShareAbove) << "lit share of the picture";
            EXPECT_NEAR(icon.Offset, picture.Offset, size.Offset) << "lit side of the picture";
        }
    }
    EXPECT_EQ(MeasureTrayIcon(24).Share, 0) << "new moon";
    EXPECT_GT(MeasureTrayIcon(25).Share, 0) << "the thinnest sliver still shows";
    EXPECT_GT(MeasureTrayIcon(28).Share, 0) << "the thinnest waning sliver still shows";
}

TEST(PhasePictures, NorthIsUp) {
    // Mare Crisium (about 17 N, 59 E on the lunar maps) lies right of the centre and above the
    // equator, at (150 + 146 u, 150 - 146 v) with u = cos 17 sin 59, v = sin 17. Its mirror image
    // below the equator is highland, lit the same way: the mare is the darker one in every picture
    // that shows it lit, from Image5 (64 deg waxing) to Image15 (156 deg waning, before the
    // terminator reaches it at 149 deg).
    const QRect crisium(265, 103, 10, 10), mirror(265, 188, 10, 10);
    for (const TSlotCase& c : Slots) {
        if (c.FirstSlot < 7 || c.FirstSlot > 20) continue;
        SCOPED_TRACE(Trace("Image", c));
        const QImage image = Picture(QStringLiteral("Image%1").arg(c.Picture));
        ASSERT_FALSE(image.isNull());
        EXPECT_LT(MeanLuminance(image, crisium), 0.8 * MeanLuminance(image, mirror));
    }
    // At full moon the maria make the northern half the darker one.
    const QImage full = Picture("Image13");
    ASSERT_FALSE(full.isNull());
    const double north = MeanLuminance(full, QRect(4, 4, 292, 146));
    const double south = MeanLuminance(full, QRect(4, 150, 292, 146));
    EXPECT_LT(north, 0.9 * south);
}

TEST(PhasePictures, PrincipalPhaseIconsAndTheWindowIcon) {
    struct TIconCase {
        const char* Name;
        double MinShare, MaxShare;
        int Side;
        int DiskLevel, LitLevel;
    };
    // The 30-pixel icons have no outline ring; their night side is darker than the trays'.
    constexpr TIconCase icons[] = {
        {"newimg", 0, 0.01, 0, 0, 70},
        {"firstimg", 0.35, 0.55, +1, 0, 70},
        {"fullimg", 0.95, 1, 0, 0, 70},
        {"lastimg", 0.35, 0.55, -1, 0, 70},
        {"Traymoon-32", 0.1, 0.45, -1, IconDiskLevel, IconLitLevel},
        {"Traymoon-64", 0.1, 0.45, -1, IconDiskLevel, IconLitLevel},
    };
    for (const TIconCase& icon : icons) {
        SCOPED_TRACE(icon.Name);
        const TLitMeasure m = MeasureLit(Picture(icon.Name), icon.DiskLevel, icon.LitLevel);
        EXPECT_GE(m.Share, icon.MinShare);
        EXPECT_LE(m.Share, icon.MaxShare);
        ExpectSide(m, icon.Side);
    }
}
