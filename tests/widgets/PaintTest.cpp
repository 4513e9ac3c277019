// SPDX-License-Identifier: GPL-3.0-or-later
// Painting, checked on the pixels of the control rendered under the offscreen platform.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "CalendarTestSupport.h"
#include "DrawGrid.h"

using namespace CalendarTest;

namespace {

std::string ColorText(QRgb c) {
    char Buffer[24];
    std::snprintf(Buffer, sizeof Buffer, "(%d,%d,%d)", qRed(c), qGreen(c), qBlue(c));
    return Buffer;
}

// The calendar as the main window configures it: lime marks with gray text, framed selection,
// no holidays, 265 x 129. Today (the fixed clock) is Tuesday 10 February 2009.
//
// The expected colours are the calendar's own: its default text colours (today blue
// (0, 0, 255), public holidays red (255, 0, 0), the weekend maroon (128, 0, 0)), the palette
// roles it takes its other colours from (Base, Button, ButtonText, Text, Highlight,
// HighlightedText), and the mark colours the window sets. Pixels are read on the Fusion style
// with a 12-pixel DejaVu Sans, as the test program sets them up.
class CalendarPaint : public ::testing::Test {
protected:
    TPinnedEnvironment Env;
    QWidget Form;
    TVXCalendar* Cal = nullptr;

    void SetUp() override {
        Form.resize(700, 300);
        Cal = new TVXCalendar(&Form);
        Cal->setGeometry(406, 104, 265, 129);
        Cal->BackgroundColors().Marked = clLime;
        Cal->TextColors().Marked = clGray;
        Cal->SetCalendarOptions({coAutoDeleteMarks, coGridLines, coFrameSelection, coShowMarks});
        Cal->SetSelectedDate(Date(2009, 2, 18));  // Wednesday, column 3 of row 3
        Form.show();
        Cal->clearFocus();
    }
    void SetOption(TCalendarOption Option, bool On) {
        TCalendarOptions O = Cal->CalendarOptions();
        if (On)
            O.Include(Option);
        else
            O.Exclude(Option);
        Cal->SetCalendarOptions(O);
    }
    QImage Render() {
        QImage Image(Cal->size(), QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::black);
        Cal->render(&Image);
        return Image.convertToFormat(QImage::Format_RGB32);
    }
    QRgb Role(QPalette::ColorRole R) const { return Cal->palette().color(R).rgb(); }

    // Pixel of a cell at an offset from its top-left corner.
    static QRgb PixelAt(const QImage& Image, const TRect& R, int Dx, int Dy) {
        return Image.pixel(R.Left + Dx, R.Top + Dy) | 0xFF000000u;
    }
    // The pixels of a cell that differ from its corner background by more than Threshold (the
    // sum over the channels), and the one farthest from it.
    struct TInk {
        int Pixels = 0;
        QRgb Strongest = 0;
    };
    static TInk InkOf(const QImage& Image, const TRect& R, QRgb Background, int Threshold = 0) {
        TInk Result;
        int Best = -1;
        for (int y = R.Top + 2; y < R.Bottom - 2; ++y)
            for (int x = R.Left + 2; x < R.Right - 2; ++x) {
                const QRgb p = Image.pixel(x, y);
                const int Distance = std::abs(qRed(p) - qRed(Background)) +
                                     std::abs(qGreen(p) - qGreen(Background)) +
                                     std::abs(qBlue(p) - qBlue(Background));
                if (Distance > Threshold) ++Result.Pixels;
                if (Distance > Best) {
                    Best = Distance;
                    Result.Strongest = p;
                }
            }
        return Result;
    }
    // Within 60 per channel of the text colour: the core of an antialiased glyph.
    static bool Near(QRgb p, QRgb Expected, int Tolerance = 60) {
        return std::abs(qRed(p) - qRed(Expected)) <= Tolerance &&
               std::abs(qGreen(p) - qGreen(Expected)) <= Tolerance &&
               std::abs(qBlue(p) - qBlue(Expected)) <= Tolerance;
    }
};

}  // namespace

TEST_F(CalendarPaint, MarkedDaysAreFilledWithTheMarkColour) {
    Cal->SetMarked(20, true);  // Friday, column 5 of row 3
    Cal->SetMarked(22, true);  // Sunday, column 0 of row 4: marks beat the weekend colours
    QImage Image = Render();
    const QRgb Lime = qRgb(0, 255, 0);
    EXPECT_EQ(PixelAt(Image, Cal->CellRect(5, 3), 1, 1), Lime);
    EXPECT_EQ(PixelAt(Image, Cal->CellRect(5, 3), 30, 14), Lime);
    EXPECT_EQ(PixelAt(Image, Cal->CellRect(0, 4), 1, 1), Lime);
    const TInk Ink = InkOf(Image, Cal->CellRect(5, 3), Lime);
    EXPECT_TRUE(Near(Ink.Strongest, qRgb(128, 128, 128))) << ColorText(Ink.Strongest);  // gray text
    // An unmarked day keeps the standard background.
    EXPECT_EQ(PixelAt(Image, Cal->CellRect(4, 3), 1, 1), Role(QPalette::Base));

    // Without coShowMarks the marks are not drawn.
    SetOption(coShowMarks, false);
    Image = Render();
    EXPECT_EQ(PixelAt(Image, Cal->CellRect(5, 3), 1, 1), Role(QPalette::Base));
}

TEST_F(CalendarPaint, SelectedDayHasATwoPixelFrame) {
    struct TCase {
        const char* Name;
        TDateTime Selected;
        int Col, Row;
        bool Marked;
    };
    const TCase Cases[] = {
        {"a weekday", Date(2009, 2, 18), 3, 3, false},
        {"a marked Sunday: frame around the mark colour", Date(2009, 2, 15), 0, 3, true},
    };
    // The frame is drawn in the Selected background colour. The default, the highlight, is
    // also what the grid fills its current cell with, so the check uses a colour of its own.
    Cal->BackgroundColors().Selected = clRed;
    const QRgb Frame = qRgb(255, 0, 0);
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        Cal->SetSelectedDate(c.Selected);
        Cal->SetMarked(static_cast<int>(c.Selected - Date(2009, 2, 1)) + 1, c.Marked);
        ASSERT_EQ(Cal->Col(), c.Col);
        ASSERT_EQ(Cal->Row(), c.Row);
        const QImage Image = Render();
        const TRect R = Cal->CellRect(c.Col, c.Row);
        const QRgb Inside = c.Marked ? qRgb(0, 255, 0) : Role(QPalette::Base);
        const int W = R.Width(), H = R.Height();
        // The two outer pixel rings are the frame, on all four sides; the third ring is inside.
        for (int Ring = 0; Ring < 3; ++Ring) {
            SCOPED_TRACE(Ring);
            const QRgb Expected = Ring < 2 ? Frame : Inside;
            EXPECT_EQ(PixelAt(Image, R, Ring, H / 2), Expected);          // left
            EXPECT_EQ(PixelAt(Image, R, W - 1 - Ring, H / 2), Expected);  // right
            EXPECT_EQ(PixelAt(Image, R, 4, Ring), Expected);              // top
            EXPECT_EQ(PixelAt(Image, R, W - 5, H - 1 - Ring), Expected);  // bottom
        }
    }
}

TEST_F(CalendarPaint, SelectedDayIsFilledWithoutFrameSelection) {
    SetOption(coFrameSelection, false);
    const QImage Image = Render();
    const TRect R = Cal->CellRect(3, 3);
    for (int Ring : {0, 1, 2, 4})
        EXPECT_EQ(PixelAt(Image, R, Ring, R.Height() / 2), Role(QPalette::Highlight)) << Ring;
    const TInk Ink = InkOf(Image, R, Role(QPalette::Highlight));
    EXPECT_TRUE(Near(Ink.Strongest, Role(QPalette::HighlightedText))) << ColorText(Ink.Strongest);
}

TEST_F(CalendarPaint, WeekendTextColour) {
    struct TCase {
        const char* Name;
        TDayOfWeek Start;
        bool SaturdayAsSunday;
        int Col, Row;
        bool Weekend;
    };
    const TCase Cases[] = {
        {"Sunday first: Sunday 22nd in column 0", dowSunday, false, 0, 4, true},
        {"Sunday first: Saturday 21st is a weekday", dowSunday, false, 6, 3, false},
        {"Sunday first, SaturdayAsSunday: Saturday 21st", dowSunday, true, 6, 3, true},
        {"Sunday first: header of the Sunday column", dowSunday, false, 0, 0, true},
        {"Sunday first: header of Monday", dowSunday, false, 1, 0, false},
        {"Monday first: Sunday 22nd in the last column", dowMonday, false, 6, 3, true},
        {"Monday first: Monday 23rd", dowMonday, false, 0, 4, false},
    };
    const QRgb Maroon = qRgb(128, 0, 0);
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        Cal->SetStartOfWeek(c.Start);
        Cal->SetSaturdayAsSunday(c.SaturdayAsSunday);
        const QImage Image = Render();
        const TRect R = Cal->CellRect(c.Col, c.Row);
        const QRgb Background = PixelAt(Image, R, 4, 2);
        const TInk Ink = InkOf(Image, R, Background);
        ASSERT_GT(Ink.Pixels, 10);
        const QRgb Plain = c.Row == 0 ? Role(QPalette::ButtonText) : Role(QPalette::Text);
        EXPECT_TRUE(Near(Ink.Strongest, c.Weekend ? Maroon : Plain)) << ColorText(Ink.Strongest);
        if (c.Row > 0) {
            EXPECT_EQ(Background, Role(QPalette::Base));
        }
    }
}

TEST_F(CalendarPaint, TodayIsBoldAndBlue) {
    // The cell of the 10th (column 2 of row 2) drawn as today and as an ordinary day.
    const TRect R = Cal->CellRect(2, 2);
    const QImage AsToday = Render();
    LocalClock::SetClock([] { return At(2009, 3, 1, 9, 0); });
    const QImage AsOrdinary = Render();
    const TInk Today = InkOf(AsToday, R, Role(QPalette::Base));
    const TInk Ordinary = InkOf(AsOrdinary, R, Role(QPalette::Base));
    EXPECT_TRUE(Near(Today.Strongest, qRgb(0, 0, 255))) << ColorText(Today.Strongest);
    EXPECT_TRUE(Near(Ordinary.Strongest, Role(QPalette::Text))) << ColorText(Ordinary.Strongest);
    // Bold strokes cover clearly more pixels than the regular ones.
    EXPECT_GT(Today.Pixels, Ordinary.Pixels * 11 / 10) << Today.Pixels << " vs " << Ordinary.Pixels;
    EXPECT_EQ(PixelAt(AsToday, R, 1, 1),
              Role(QPalette::Base));  // today's background is the window's

    // A public holiday is bold as well, in red on the holiday background.
    SetOption(coCalcHolidays, true);
    Cal->SetGermanState(gsBayern);
    Cal->SetSelectedDate(Date(2009, 4, 20));
    const TRect Easter = Cal->CellRect(0, 3);  // Easter Sunday 12 April 2009
    ASSERT_EQ(Cal->CellText(0, 3), "12");
    const QImage Holiday = Render();
    EXPECT_EQ(Cal->HolidayCodes()[12], 8);  // the holiday table's code for Easter Sunday
    const TInk HolidayInk = InkOf(Holiday, Easter, Role(QPalette::Base));
    EXPECT_TRUE(Near(HolidayInk.Strongest, qRgb(255, 0, 0))) << ColorText(HolidayInk.Strongest);
    // An observance (Palm Sunday, the 5th) changes nothing: the weekend colour of a Sunday.
    EXPECT_EQ(Cal->HolidayCodes()[5], -8);  // Palm Sunday, Easter Sunday - 7
    const TInk Observance = InkOf(Holiday, Cal->CellRect(0, 2), Role(QPalette::Base));
    EXPECT_TRUE(Near(Observance.Strongest, qRgb(128, 0, 0))) << ColorText(Observance.Strongest);

    // Today on a public holiday: the holiday colours win over today's, and it stays bold.
    LocalClock::SetClock([] { return At(2009, 4, 12, 9, 0); });
    const QImage HolidayToday = Render();
    const TInk EasterToday = InkOf(HolidayToday, Easter, Role(QPalette::Base));
    EXPECT_TRUE(Near(EasterToday.Strongest, qRgb(255, 0, 0))) << ColorText(EasterToday.Strongest);
    EXPECT_EQ(EasterToday.Pixels, HolidayInk.Pixels);

    // The day codes are the displayed month's, kept by UpdateCalendar: after the month step
    // April's are gone and May's are there before any paint, and 1 May is drawn as a holiday.
    Cal->SetMonth(5);
    EXPECT_EQ(Cal->HolidayCodes()[12], 0);
    EXPECT_EQ(Cal->HolidayCodes()[1], 2);  // Maifeiertag
    ASSERT_EQ(Cal->CellText(5, 1), "1");
    const TInk MayDay = InkOf(Render(), Cal->CellRect(5, 1), Role(QPalette::Base));
    EXPECT_TRUE(Near(MayDay.Strongest, qRgb(255, 0, 0))) << ColorText(MayDay.Strongest);
}

TEST_F(CalendarPaint, ButtonStyle) {
    Cal->SetDrawStyle(cdsButtons);
    const QImage Image = Render();
    // Reference faces: a push button of the same style and size, raised and held down, on
    // the grid's background.
    const auto Face = [&](const TRect& R, bool Pressed) {
        QPushButton Button(&Form);
        Button.setFocusPolicy(Qt::NoFocus);
        Button.move(0, 0);
        Button.show();
        Button.resize(R.Width(), R.Height() + 1);
        Button.setDown(Pressed);
        QImage Ref(Cal->size(), QImage::Format_ARGB32_Premultiplied);
        Ref.fill(Cal->palette().color(QPalette::Base));
        Button.render(&Ref, QPoint(R.Left, R.Top), QRegion(), QWidget::DrawChildren);
        return Ref.convertToFormat(QImage::Format_RGB32);
    };
    // Compares the three outer pixel columns on either side of a cell, where no text is drawn.
    const auto SameEdges = [&](const QImage& Ref, const TRect& R) {
        int Differences = 0;
        for (int y = R.Top; y < R.Bottom; ++y)
            for (int x = R.Left; x < R.Right; ++x) {
                if (x >= R.Left + 3 && x < R.Right - 3) continue;
                if (Image.pixel(x, y) != Ref.pixel(x, y)) ++Differences;
            }
        return Differences;
    };
    struct TCase {
        const char* Name;
        int Col, Row;
    };
    const TCase Raised[] = {
        {"a day", 5, 3}, {"an empty cell", 6, 5}, {"a header", 5, 0},
        {"today", 2, 2}, {"a Sunday", 0, 4},
    };
    for (const TCase& c : Raised) {
        SCOPED_TRACE(c.Name);
        const TRect R = Cal->CellRect(c.Col, c.Row);
        EXPECT_EQ(SameEdges(Face(R, false), R), 0);
        EXPECT_GT(SameEdges(Face(R, true), R), 0);  // the pressed face does look different
    }
    // The current day: a pressed face with an inner outline in the selection colour around the
    // button colour.
    const TRect R = Cal->CellRect(3, 3);
    const QImage Pressed = Face(R, true);
    EXPECT_EQ(Image.pixel(R.Left, R.Top + R.Height() / 2),
              Pressed.pixel(R.Left, R.Top + R.Height() / 2));
    EXPECT_EQ(PixelAt(Image, R, 1, R.Height() / 2), Role(QPalette::Highlight));
    EXPECT_EQ(PixelAt(Image, R, R.Width() - 2, R.Height() / 2), Role(QPalette::Highlight));
    EXPECT_EQ(PixelAt(Image, R, 2, R.Height() / 2), Role(QPalette::Button));
    EXPECT_EQ(PixelAt(Image, R, 4, 3), Role(QPalette::Button));
    // Day texts in the header text colour, Sundays in the weekend colour.
    EXPECT_TRUE(Near(InkOf(Image, Cal->CellRect(5, 3), Role(QPalette::Button)).Strongest,
                     Role(QPalette::ButtonText)));
    EXPECT_TRUE(
        Near(InkOf(Image, Cal->CellRect(0, 4), Role(QPalette::Button)).Strongest, qRgb(128, 0, 0)));
}

TEST_F(CalendarPaint, ButtonStyleMarksTodayAndPublicHolidaysInBold) {
    // In the button style the role colours do not apply, but bold type still marks today and
    // public holidays. Each cell is compared with itself drawn as an ordinary day. Only the
    // glyphs count as ink, not the face's shading (a few levels per channel).
    Cal->SetDrawStyle(cdsButtons);
    constexpr int GlyphLevel = 150;
    const QRgb Face = Role(QPalette::Button);
    struct TCase {
        const char* Name;
        int Col, Row;
        QRgb Text;
        std::function<void()> MakeOrdinary, MakeMarked;
    };
    const TCase Cases[] = {
        {"today, the 10th (a Tuesday)", 2, 2, Role(QPalette::ButtonText),
         [] { LocalClock::SetClock([] { return At(2009, 3, 1, 9, 0); }); },
         [] { LocalClock::SetClock([] { return FixedNow(); }); }},
        {"Easter Sunday 12 April 2009, a public holiday", 0, 3, qRgb(128, 0, 0),
         [&] { Cal->SetSelectedDate(Date(2009, 4, 20)); },
         [&] {
             SetOption(coCalcHolidays, true);
             Cal->SetGermanState(gsBayern);
             Cal->SetSelectedDate(Date(2009, 4, 21));
         }},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        c.MakeOrdinary();
        const TRect R = Cal->CellRect(c.Col, c.Row);
        const TInk Ordinary = InkOf(Render(), R, Face, GlyphLevel);
        c.MakeMarked();
        const TInk Marked = InkOf(Render(), R, Face, GlyphLevel);
        ASSERT_GT(Ordinary.Pixels, 10);
        // Bold strokes cover clearly more pixels than the regular ones (about 1.4 times here).
        EXPECT_GT(Marked.Pixels, Ordinary.Pixels * 11 / 10)
            << Marked.Pixels << " vs " << Ordinary.Pixels;
        // Both in the header or weekend text colour, never today's blue or the holiday red.
        EXPECT_TRUE(Near(Ordinary.Strongest, c.Text)) << ColorText(Ordinary.Strongest);
        EXPECT_TRUE(Near(Marked.Strongest, c.Text)) << ColorText(Marked.Strongest);
    }
}

TEST_F(CalendarPaint, GridLinesInTheMidToneOfThePalette) {
    // The grid draws its one-pixel lines in the palette's Mid role (the grid's own choice,
    // pinned here): in the gap right of each cell and below it. A colour of its own makes any
    // other colour show.
    QPalette Pal = Cal->palette();
    Pal.setColor(QPalette::Mid, QColor(12, 34, 56));
    Cal->setPalette(Pal);
    const QRgb Line = qRgb(12, 34, 56);
    struct TCase {
        const char* Name;
        int Col, Row;
        bool Below;  // the gap below the cell is checked too
    };
    const TCase Cases[] = {
        {"between two days", 4, 3, true},
        {"between two empty cells", 2, 5, true},
        {"right of today", 2, 2, true},
        {"between two headers (below them the header face reaches into the gap)", 3, 0, false},
        {"right of a Sunday", 0, 4, true},
    };
    const QImage Image = Render();
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const TRect R = Cal->CellRect(c.Col, c.Row);
        EXPECT_EQ(Image.pixel(R.Right, R.Top + R.Height() / 2) | 0xFF000000u, Line);
        if (c.Below) {
            EXPECT_EQ(Image.pixel(R.Left + R.Width() / 2, R.Bottom) | 0xFF000000u, Line);
        }
    }

    // Without coGridLines the day cells touch: no line colour anywhere between them.
    SetOption(coGridLines, false);
    const QImage Plain = Render();
    int LinePixels = 0;
    const TRect First = Cal->CellRect(0, 1), Last = Cal->CellRect(6, 6);
    for (int y = First.Top; y < Last.Bottom; ++y)
        for (int x = First.Left; x < Last.Right; ++x)
            LinePixels += (Plain.pixel(x, y) | 0xFF000000u) == Line;
    EXPECT_EQ(LinePixels, 0);
}

TEST_F(CalendarPaint, MonoGridUsesOnlyTheGridsColours) {
    Cal->SetDrawStyle(cdsMonoGrid);
    Cal->SetMarked(20, true);
    const QImage Image = Render();
    EXPECT_EQ(PixelAt(Image, Cal->CellRect(5, 3), 1, 1), Role(QPalette::Base));  // no mark colour
    EXPECT_EQ(PixelAt(Image, Cal->CellRect(3, 3), 1, 1),
              Role(QPalette::Highlight));  // current cell
    EXPECT_EQ(PixelAt(Image, Cal->CellRect(0, 4), 1, 1), Role(QPalette::Base));
    const TInk Sunday = InkOf(Image, Cal->CellRect(0, 4), Role(QPalette::Base));
    EXPECT_TRUE(Near(Sunday.Strongest, Role(QPalette::Text))) << ColorText(Sunday.Strongest);
}

// A text whose ink reaches past its advance (a negative left bearing, italic overhang)
// still keeps off the cell's margins when it is centred: the room it is fitted to counts
// the overhang on both sides, since centring by the advance puts it on one side. Each cell
// is exactly as wide as the text's advance or ink, the wider, plus the margins.
TEST(FittedText, InkThatOverhangsItsAdvanceStaysInsideTheMargins) {
    struct TCase {
        const char* Text;
        bool Italic;
        int Pixels;
    };
    const TCase Cases[] = {
        {"jjjj", true, 16}, {"jour", true, 24},  {"ffff", true, 24},
        {"jVf", false, 16}, {"jour", false, 12},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Text) + (C.Italic ? " italic " : " ") +
                     std::to_string(C.Pixels));
        QFont Font(QStringLiteral("DejaVu Sans"));
        Font.setPixelSize(C.Pixels);
        Font.setItalic(C.Italic);
        const QString Text = QString::fromLatin1(C.Text);
        const QFontMetrics Metrics(Font);
        const int Room =
            std::max(Metrics.horizontalAdvance(Text), Metrics.boundingRect(Text).width());
        const int Margin = TGridCanvas::TextMargin;
        QImage Image(Room + 2 * Margin, C.Pixels * 2, QImage::Format_RGB32);
        Image.fill(Qt::white);
        {
            QPainter Painter(&Image);
            TGridCanvas Canvas(Painter, Font);
            Canvas.FontColor = Qt::black;
            Canvas.DrawCenteredText(TRect{0, 0, Image.width(), Image.height()}, Text);
        }
        int Left = Image.width(), Right = -1;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (Image.pixel(x, y) != qRgb(255, 255, 255)) {
                    Left = std::min(Left, x);
                    Right = std::max(Right, x);
                }
        ASSERT_GE(Right, 0) << "the text is drawn";
        EXPECT_GE(Left, Margin) << "ink in the left margin";
        EXPECT_LT(Right, Image.width() - Margin) << "ink in the right margin";
    }
}
