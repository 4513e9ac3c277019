// SPDX-License-Identifier: GPL-3.0-or-later
// The background carries dark areas under the white labels, a light area under the black
// sun labels and the darker drawings of the picture buttons; the buttons' hover pictures
// are brighter than their normal pictures.

#include <gtest/gtest.h>

#include "PictureReading.h"

namespace {

// Measures brightness in the window's background and button pictures, so that text stays readable
// and buttons stand out. The tables hold positions in the 800 x 480 background. The first test
// takes the mean and the contrast under each label. The second compares the background's drawing
// of a button with its normal and hover pictures, which must grow brighter in that order.
struct TLabelCase {
    const char* Label;
    int X, Y, Width;  // the label's text box, 13 pixels high
    bool BlackText;
};

constexpr TLabelCase Labels[] = {
    {"Label5 New Moon:", 40, 320, 60, false},
    {"Label8 Last Quarter:", 40, 440, 70, false},
    {"Label17 Time Zone:", 313, 7, 60, false},
    {"Label1 Year:", 311, 87, 30, false},
    {"Label4 Day:", 409, 87, 25, false},
    {"latlongdec", 314, 415, 100, false},
    {"Labeldeg", 571, 432, 100, false},
    {"Label10 program and version", 314, 448, 100, false},
    {"Label15 map credit", 678, 454, 110, false},
    {"Label11 Moon Rise:", 698, 169, 60, false},
    {"Label22 Moon Distance:", 698, 297, 80, false},
    {"mandistans", 711, 310, 70, false},
    {"Label16 Sun Rise:", 698, 343, 60, true},
    {"solhogstupp", 698, 387, 70, true},
    {"solnedgang", 698, 419, 70, true},
};

// Place is the button's rectangle on the background, and both pictures must have exactly its size.
struct TButtonCase {
    const char* Normal;
    const char* Hover;
    QRect Place;
};

const TButtonCase Buttons[] = {
    {"exitimg", "exitimg2", QRect(690, 16, 99, 16)},
    {"hideimg", "hideimg2", QRect(690, 45, 99, 16)},
    {"saveimg", "saveimg2", QRect(690, 74, 99, 16)},
    {"changeimg", "changeimg2", QRect(690, 101, 98, 18)},
    {"Helpimg", "helpimg2", QRect(690, 130, 99, 16)},
};

// The gap between the brightest and darkest pixel: 0 for a flat area, 1 when black and white both
// occur. The start values are reversed so that the first pixel replaces both; an empty area would
// give -1.
double Contrast(const QImage& Image, const QRect& Area) {
    double low = 1, high = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x) {
            const double l = Luminance(Image.pixel(x, y));
            low = std::min(low, l);
            high = std::max(high, l);
        }
    }
    return high - low;
}

}  // namespace

TEST(WindowPictures, BackgroundIsDarkUnderWhiteLabelsAndLightUnderBlackOnes) {
    const QImage background = Picture("Image29");
    // The label boxes are read without a bounds check, so they rely on this size. The furthest
    // right ends at x = 788.
    ASSERT_EQ(background.size(), QSize(800, 480));
    for (const TLabelCase& c : Labels) {
        SCOPED_TRACE(c.Label);
        const QRect box(c.X, c.Y, c.Width, 13);
        const double mean = MeanLuminance(background, box);
        if (c.BlackText) {
            EXPECT_GT(mean, 0.75);
        } else {
            EXPECT_LT(mean, 0.15);
        }
        // A thin line hardly moves the mean of a box, but a single stray pixel is enough to raise
        // the contrast.
        EXPECT_LT(Contrast(background, box), 0.2) << "nothing drawn under the text";
    }
}

TEST(WindowPictures, PictureButtonsDarkerBelowBrighterOnHover) {
    const QImage background = Picture("Image29");
    ASSERT_FALSE(background.isNull());
    for (const TButtonCase& b : Buttons) {
        SCOPED_TRACE(b.Normal);
        const QImage normal = Picture(b.Normal), hover = Picture(b.Hover);
        ASSERT_EQ(normal.size(), b.Place.size());
        ASSERT_EQ(hover.size(), b.Place.size());
        // The background's own drawing of the button, with a caption on it.
        EXPECT_GT(Contrast(background, b.Place), 0.3);
        // Leaves out a two-pixel border: 99 x 16 becomes 95 x 12. The same inner part is then
        // moved to the button's place, so for EXIT it starts at 692,18 on the background.
        const QRect inner = QRect(QPoint(0, 0), b.Place.size()).adjusted(2, 2, -2, -2);
        const double under = MeanLuminance(background, inner.translated(b.Place.topLeft()));
        const double shown = MeanLuminance(normal, inner);
        EXPECT_LT(under, shown) << "pressed look: the darker drawing below";
        EXPECT_GT(MeanLuminance(hover, inner), shown) << "hover is brighter";
        // The normal picture hides the drawing below it.
        for (const QPoint p : {inner.topLeft(), inner.center(), inner.bottomRight()}) {
            // Opacity is sampled at two opposite corners and the centre, not over the whole
            // picture.
            EXPECT_EQ(qAlpha(normal.pixel(p)), 255) << p.x() << "," << p.y();
        }
    }
}
