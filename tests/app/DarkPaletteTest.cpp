// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a dark colour scheme: the calendar's texts and the coordinate format's
// radio group stay readable. Set SELVANE_DARK_SCREENSHOT to a PNG path to keep the
// window's picture (docs/screenshot-dark.png is made so).
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>

#include "DarkFusionPalette.h"
#include "FormTestSupport.h"
#include "TextContrast.h"

using namespace FormTest;

namespace {

// The commonest colour of a rectangle of an image and the one that stands out from it most.
struct TColours {
    QRgb Common = 0, Strongest = 0;
};
// R must lie within the image, since its pixels are read without a bounds check. Colours are
// compared exactly, so two nearly equal shades count as two.
TColours ColoursIn(const QImage& Image, const QRect& R) {
    std::map<QRgb, int> Counts;
    // QRect's bottom and right are the last rows and columns inside it, hence "<=". Setting the
    // alpha bits makes pixels that differ in nothing but alpha count as one colour.
    for (int y = R.top(); y <= R.bottom(); ++y)
        for (int x = R.left(); x <= R.right(); ++x) ++Counts[Image.pixel(x, y) | 0xFF000000u];
    TColours Result;
    int Most = 0;
    // The map runs in ascending order and the test is strict, so among equally common colours the
    // lowest value wins and the result is repeatable.
    for (const auto& [Colour, Count] : Counts)
        if (Count > Most) {
            Most = Count;
            Result.Common = Colour;
        }
    double Best = 0;
    // The count plays no part here: a single pixel is enough. Smoothed text has many blended edge
    // pixels, and the full strength of its strokes is what should be measured.
    for (const auto& [Colour, Count] : Counts)
        if (const double Ratio = TextContrast::Ratio(QColor(Colour), QColor(Result.Common));
            Ratio > Best) {
            Best = Ratio;
            Result.Strongest = Colour;
        }
    return Result;
}

double RatioOf(const TColours& C) {
    return TextContrast::Ratio(QColor(C.Strongest), QColor(C.Common));
}

}  // namespace

class DarkPalette : public TFormTest {
protected:
    // The old palette is saved before it is replaced. The dark one is in place before the test
    // calls Start, so the form is built under it.
    void SetUp() override {
        TFormTest::SetUp();
        Light = QApplication::palette();
        QApplication::setPalette(DarkFusionPalette());
    }
    // The palette belongs to the whole application and would otherwise stay dark for the tests
    // that follow.
    void TearDown() override {
        QApplication::setPalette(Light);
        TFormTest::TearDown();
    }
    QPalette Light;
};

TEST_F(DarkPalette, TheCalendarAndTheRadioGroupStayReadable) {
    WriteSettings(LinesWith({{0, "30"}, {1, "199"}, {5, "1"}}));  // fish days shown
    Start(At(2000, 1, 21));
    ClickDay(21);

    TVXCalendar* Calendar = Cal();
    // One picture serves for all cells, so they are measured in the same state. The format has no
    // transparency.
    const QImage Days = Calendar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int Marked = 0;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            if (Calendar->CellText(c, r).isEmpty()) continue;
            const TRect R = Calendar->CellRect(c, r);
            // One pixel is left out on each side so that the cell's border does not count as text
            // or background. A cell 20 pixels wide is read over its inner 18.
            const TColours Cell =
                ColoursIn(Days, QRect(R.Left + 1, R.Top + 1, R.Width() - 2, R.Height() - 2));
            if (Cell.Common == qRgb(0, 255, 0)) ++Marked;
            EXPECT_GE(RatioOf(Cell), TextContrast::MinimumRatio)
                << "cell " << c << "," << r << " " << Calendar->CellText(c, r).toStdString();
        }
    // Without this the test could pass with no green cell drawn, and their contrast would go
    // unmeasured.
    EXPECT_GT(Marked, 0) << "fish days among the cells";

    // Each item: a white disc (the checked one with a black dot) and black text on white.
    for (int Item = 0; Item < 2; ++Item) {
        SCOPED_TRACE(Item);
        auto* Button = Child<QAbstractButton>(Item == 0 ? "RadioGroup1Item0" : "RadioGroup1Item1");
        const QImage Face = Button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QStyleOptionButton Option;
        // The option takes over the button's size, state and palette, so the style places the disc
        // where it does when painting.
        Option.initFrom(Button);
        const QRect Disc =
            Button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &Option, Button);
        // A quarter is cut off on each side: a disc of 16 pixels leaves the middle 8. The corner
        // of that square lies between the centre and the rim, where a dot of normal size does not
        // reach.
        const QRect Inside = Disc.adjusted(Disc.width() / 4, Disc.height() / 4, -Disc.width() / 4,
                                           -Disc.height() / 4);
        const QColor Centre(Face.pixel(Disc.center()));
        if (Button->isChecked())
            EXPECT_LT(TextContrast::Luminance(Centre), 0.2) << "the checked item's dot";
        else
            EXPECT_GT(TextContrast::Luminance(Centre), 0.8) << "an empty disc is light";
        EXPECT_GT(TextContrast::Luminance(QColor(Face.pixel(Inside.topLeft()))), 0.5)
            << "the disc is light around its centre";
        // The strip starts 4 pixels right of the disc and ends one pixel before the picture's
        // edge. With a width of 100 and the disc ending at 12 it covers 16 to 98.
        const QRect Text(Disc.right() + 4, 0, Face.width() - Disc.right() - 5, Face.height());
        const TColours Caption = ColoursIn(Face, Text);
        EXPECT_GT(TextContrast::Luminance(QColor(Caption.Common)), 0.9) << "on the white face";
        EXPECT_GE(RatioOf(Caption), TextContrast::MinimumRatio) << "its caption";
    }

    const QString Keep = qEnvironmentVariable("SELVANE_DARK_SCREENSHOT");
    if (!Keep.isEmpty()) {
        // The handler is called directly until Timer1 switches itself off, so the picture shows
        // the finished state. The limit of 40 keeps a timer that stays on from hanging the test.
        for (int Tick = 0; Tick < 40 && Timer("Timer1")->Enabled(); ++Tick) Form->Timer1Timer();
        EXPECT_TRUE(Form->grab().save(Keep));
    }
}
