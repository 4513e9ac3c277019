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
    int Low, High;  // AgeValue range of the slots (0 new ... 10000 full)
    int Side;       // +1 lit on the right, -1 on the left, 0 neither
};

// Slot table of the window and the age classification's ranges. Slots 13 and 20 are only
// passed through by the animation; their pictures lie between their neighbours' ranges.
constexpr TSlotCase Slots[] = {
    {24, 1, 1, 0, 349, 0},        {25, 2, 2, 350, 499, +1},     {1, 3, 3, 500, 791, +1},
    {2, 4, 4, 792, 1583, +1},     {3, 5, 5, 1584, 2375, +1},    {4, 6, 6, 2376, 3167, +1},
    {5, 7, 7, 3168, 3959, +1},    {6, 8, 8, 3960, 4751, +1},    {7, 9, 9, 4752, 5543, +1},
    {8, 10, 10, 5544, 6335, +1},  {9, 11, 11, 6336, 7127, +1},  {10, 12, 12, 7128, 7919, +1},
    {11, 13, 13, 7128, 9294, +1}, {12, 14, 15, 7920, 9294, +1}, {13, 16, 17, 9295, 10000, 0},
    {14, 18, 19, 8712, 9294, -1}, {15, 20, 20, 7920, 9294, -1}, {16, 21, 21, 7920, 8711, -1},
    {17, 22, 22, 7128, 7919, -1}, {18, 23, 23, 6336, 7127, -1}, {19, 24, 24, 5544, 6335, -1},
    {27, 25, 25, 4752, 5543, -1}, {20, 26, 26, 3960, 4751, -1}, {21, 27, 27, 3168, 3959, -1},
    {22, 28, 28, 2376, 3167, -1}, {23, 29, 29, 1584, 2375, -1}, {26, 30, 30, 792, 1583, -1},
    {28, 31, 31, 350, 791, -1},
};

// The sunlit share of the disk at an AgeValue: elongation 180 deg x value / 10000.
double LitShareAt(int AgeValue) {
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
TLitMeasure MeasureTrayIcon(int K) {
    return MeasureLit(Picture(QStringLiteral("TrayIcon%1-16").arg(K)), IconDiskLevel, IconLitLevel);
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
    double previous = -1;
    for (const TSlotCase& c : Slots) {
        SCOPED_TRACE(Trace("TrayIcon", c));
        const TLitMeasure m = MeasureTrayIcon(c.Picture);
        ExpectSide(m, c.Side);
        if (previous >= 0) {
            if (c.FirstSlot <= 16) {
                EXPECT_GE(m.Share, previous);
            } else {
                EXPECT_LE(m.Share, previous);
            }
        }
        previous = m.Share;
    }
    EXPECT_EQ(MeasureTrayIcon(24).Share, 0) << "new moon";
    EXPECT_GT(MeasureTrayIcon(25).Share, 0) << "the thinnest sliver still shows";
    EXPECT_GT(MeasureTrayIcon(28).Share, 0) << "the thinnest waning sliver still shows";
    EXPECT_GT(MeasureTrayIcon(13).Share, 0.85) << "full moon";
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
