// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's texts under a dark colour scheme and in other languages: every text stands
// out from its cell by at least 4.5:1, and every weekday name fits its header cell. Checked
// on the pixels of the control rendered under the offscreen platform.
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QPalette>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>

#include "CalendarTestSupport.h"
#include "DarkFusionPalette.h"
#include "TextContrast.h"

using namespace CalendarTest;

namespace {

std::string ColorText(QRgb c) {
    char Buffer[24];
    std::snprintf(Buffer, sizeof Buffer, "(%d,%d,%d)", qRed(c), qGreen(c), qBlue(c));
    return Buffer;
}

class CalendarReadability : public ::testing::Test {
protected:
    TPinnedEnvironment Env;
    QWidget Form;
    TVXCalendar* Cal = nullptr;

    void SetUp() override {
        Form.resize(700, 300);
        Cal = new TVXCalendar(&Form);
        Cal->setGeometry(406, 104, 265, 129);
        Form.show();
        Cal->clearFocus();
    }
    void TearDown() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    QImage Render() {
        QImage Image(Cal->size(), QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::black);
        Cal->render(&Image);
        return Image.convertToFormat(QImage::Format_RGB32);
    }
    // The text of a cell against the cell: the commonest colour inside it (its fill or
    // face), and the pixel that differs from it most (the core of a glyph).
    struct TCellColours {
        QRgb Cell = 0, Text = 0;
    };
    static TCellColours ColoursOf(const QImage& Image, const TRect& R) {
        std::map<QRgb, int> Counts;
        for (int y = R.Top + 1; y < R.Bottom - 1; ++y)
            for (int x = R.Left + 1; x < R.Right - 1; ++x) ++Counts[Image.pixel(x, y)];
        TCellColours Result;
        int Most = 0;
        for (const auto& [Colour, Count] : Counts)
            if (Count > Most) {
                Most = Count;
                Result.Cell = Colour;
            }
        double Best = 0;
        for (const auto& [Colour, Count] : Counts) {
            const double Ratio = TextContrast::Ratio(QColor(Colour), QColor(Result.Cell));
            if (Ratio > Best) {
                Best = Ratio;
                Result.Text = Colour;
            }
        }
        return Result;
    }
    // Every cell that has a text: its text reads at 4.5:1 or better against the cell.
    void ExpectEveryTextReadable(const char* What) {
        const QImage Image = Render();
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c) {
                if (Cal->CellText(c, r).isEmpty()) continue;
                const TCellColours Colours = ColoursOf(Image, Cal->CellRect(c, r));
                const double Ratio =
                    TextContrast::Ratio(QColor(Colours.Text), QColor(Colours.Cell));
                EXPECT_GE(Ratio, TextContrast::MinimumRatio)
                    << What << ": cell " << c << "," << r << " \""
                    << Cal->CellText(c, r).toStdString() << "\" text " << ColorText(Colours.Text)
                    << " on " << ColorText(Colours.Cell);
            }
    }
};

}  // namespace

TEST(TextContrast, RatiosAndTheReadableColour) {
    EXPECT_DOUBLE_EQ(TextContrast::Ratio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(TextContrast::Ratio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(TextContrast::Ratio(QColor(90, 90, 90), QColor(90, 90, 90)), 1.0);
    // WCAG's own example: #777777 on white is just below 4.5:1 (4.48).
    EXPECT_NEAR(TextContrast::Ratio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);

    struct TCase {
        QColor Text, Back;
        const char* Source;
    };
    const TCase Cases[] = {
        {QColor(128, 0, 0), QColor(42, 42, 42), "maroon on a dark base"},
        {QColor(0, 0, 255), QColor(42, 42, 42), "blue on a dark base"},
        {QColor(255, 255, 255), QColor(0, 255, 255), "white on aqua"},
        {QColor(128, 128, 128), QColor(0, 255, 0), "gray on lime"},
        {QColor(20, 20, 20), QColor(42, 42, 42), "text darker than a dark base"},
        {QColor(120, 120, 120), QColor(118, 118, 118), "mid gray on mid gray"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Source);
        const QColor Readable = TextContrast::Readable(c.Text, c.Back);
        EXPECT_GE(TextContrast::Ratio(Readable, c.Back), TextContrast::MinimumRatio);
    }
    // A text that reads already keeps its colour; maroon stays a red.
    EXPECT_EQ(TextContrast::Readable(QColor(128, 0, 0), Qt::white), QColor(128, 0, 0));
    const QColor Lighter = TextContrast::Readable(QColor(128, 0, 0), QColor(42, 42, 42));
    EXPECT_GT(Lighter.red(), Lighter.green());
    EXPECT_GT(Lighter.red(), Lighter.blue());

    EXPECT_TRUE(TextContrast::IsDark(DarkFusionPalette()));
    QPalette Light;
    Light.setColor(QPalette::Base, Qt::white);
    Light.setColor(QPalette::Text, Qt::black);
    EXPECT_FALSE(TextContrast::IsDark(Light));
}

// The weekend's maroon, today's blue and the holidays' red on the dark base, the default
// aqua marks with the scheme's light text, and the window's gray-on-lime fish days.
TEST_F(CalendarReadability, EveryTextReadsUnderADarkPalette) {
    Form.setPalette(DarkFusionPalette());
    Cal->SetGermanState(gsBayern);
    struct TCase {
        const char* Name;
        TDateTime Selected;
        bool WindowColours;  // the window's lime marks with gray text instead of the defaults
        bool FrameSelection;
        int Holiday;  // a public holiday of the month, 0 for none
    };
    const TCase Cases[] = {
        {"February 2009: today (10th), weekends, the selected day", Date(2009, 2, 18), false, false,
         0},
        {"January 2009: New Year and Epiphany, framed selection", Date(2009, 1, 14), false, true,
         6},
        {"the window's colours: fish days, framed selection", Date(2009, 2, 18), true, true, 0},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TCalendarOptions Options = Cal->CalendarOptions();
        if (c.FrameSelection)
            Options.Include(coFrameSelection);
        else
            Options.Exclude(coFrameSelection);
        Cal->SetCalendarOptions(Options);
        Cal->BackgroundColors().Marked = c.WindowColours ? clLime : clAqua;
        Cal->TextColors().Marked = c.WindowColours ? clGray : clWindowText;
        Cal->SetSelectedDate(c.Selected);
        for (int Day : {5, 12, 15, 20}) Cal->SetMarked(Day, true);
        if (c.Holiday) {
            ASSERT_GT(Cal->HolidayCodes()[static_cast<std::size_t>(c.Holiday)], 0)
                << "a public holiday";
        }
        ExpectEveryTextReadable(c.Name);
    }
}

// The weekday names of other languages fit their header cells: ar_EG's full names
// ("الخميس") among them, which at the window's size are wider than a cell. The names are
// drawn in a colour of their own; a name that ran past its cell would cover the cell from
// edge to edge and spill into the grid line beside it.
TEST_F(CalendarReadability, WeekdayNamesFitTheirCellsInEveryLanguage) {
    Cal->TextColors().Headers = RgbColor(255, 0, 255);
    Cal->TextColors().Weekend = RgbColor(255, 0, 255);
    const auto IsName = [](QRgb p) {
        return qRed(p) - qGreen(p) > 60 && qBlue(p) - qGreen(p) > 60;
    };
    QList<QLocale> Locales;
    for (const char* Name :
         {"ar_EG", "de_DE", "fi_FI", "ja_JP", "ru_RU", "en_US", "he_IL", "zh_CN"})
        Locales << QLocale(QString::fromLatin1(Name));
    // And every other locale Qt knows, once for each set of weekday names; scripts without a
    // font on the machine are drawn as boxes, which must fit as well (Qt says of each such
    // face that it cannot shape the script: that note is dropped here).
    const QtMessageHandler Previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& Message) {
            if (!Message.startsWith(QStringLiteral("OpenType support missing")))
                std::fprintf(stderr, "%s\n", qPrintable(Message));
        });
    QSet<QString> Seen;
    for (const QLocale& Locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        QString Names;
        for (int Day = 1; Day <= 7; ++Day)
            Names += Locale.dayName(Day, QLocale::ShortFormat) + u'|';
        if (!Seen.contains(Names)) {
            Seen.insert(Names);
            Locales << Locale;
        }
    }
    for (const QLocale& Locale : Locales) {
        SCOPED_TRACE(Locale.name().toStdString());
        QLocale::setDefault(Locale);
        for (TDayOfWeek Start : {dowSunday, dowMonday}) {
            Cal->SetStartOfWeek(Start);
            const QImage Image = Render();
            for (int c = 0; c < 7; ++c) {
                const TRect R = Cal->CellRect(c, 0);
                const QString Name = Cal->CellText(c, 0);
                int Inside = 0, AtEdge = 0, InGap = 0;
                for (int y = R.Top; y <= R.Bottom; ++y) {
                    for (int x = R.Left; x < R.Right; ++x) {
                        if (!IsName(Image.pixel(x, y))) continue;
                        ++Inside;
                        if (x <= R.Left + 1 || x >= R.Right - 2) ++AtEdge;
                    }
                    if (c < 6 && IsName(Image.pixel(R.Right, y))) ++InGap;
                }
                EXPECT_GT(Inside, 0)
                    << "column " << c << ": \"" << Name.toStdString() << "\" is drawn";
                EXPECT_EQ(AtEdge, 0) << "column " << c << ": \"" << Name.toStdString()
                                     << "\" reaches the cell's edges";
                EXPECT_EQ(InGap, 0) << "column " << c << ": a name runs into the grid line";
            }
        }
    }
    qInstallMessageHandler(Previous);
    EXPECT_GT(Seen.size(), 100) << "the sets of weekday names of Qt's locales";
}
