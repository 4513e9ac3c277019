// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include <QPainter>
#include <algorithm>
#include <map>

#include "Raster.h"

namespace {

// Draws two pictures for looking over a resource list. One sets out the assets on a sheet of fixed
// width under group headings: the same layout code runs twice, first to learn the height, then to
// paint. The other pastes named assets at fixed places on a background and adds rectangles and
// sample text. Both paint in 32-bit RGB and return 24-bit images without alpha.
constexpr int SheetWidth = 1640;
constexpr int Margin = 16;

// Searches in list order, so the first of two equal file names wins. The reference points into the
// list and is good only while the list is.
const QImage& Find(const TResourceList& Assets, const QString& File) {
    for (const TAsset& a : Assets.Assets()) {
        if (a.File == File) return a.Image;
    }
    // Control must not come back from this call, since there is no picture to return.
    Raster::Fail(QStringLiteral("preview: no picture %1").arg(File));
}

void Checkerboard(QPainter& Painter, const QRect& Area) {
    Painter.save();
    // The squares are drawn whole, so without the clip those at the right and bottom edges would
    // spill over when a side is not a multiple of 8.
    Painter.setClipRect(Area);
    // QRect's bottom() is the last row inside the area, hence the + 1; right() below is the same.
    for (int y = Area.top(); y < Area.bottom() + 1; y += 8) {
        for (int x = Area.left(); x < Area.right() + 1; x += 8) {
            // Counted from the area's own corner, so each board starts with a light square
            // wherever it lies.
            const bool odd = ((x - Area.left()) / 8 + (y - Area.top()) / 8) % 2;
            Painter.fillRect(x, y, 8, 8, odd ? QColor(0x8c, 0x8c, 0x8c) : QColor(0xa8, 0xa8, 0xa8));
        }
    }
    Painter.restore();
}

// How large a picture is shown beside its 1:1 copy, so single pixels can be judged.
int Enlargement(const QImage& Image) {
    const int side = std::max(Image.width(), Image.height());
    // A 10 px picture grows to 100 px, one of 16 to 80 and one of 32 to 96; from 33 px on the
    // factor is 1, which means no second copy.
    if (side <= 10) return 10;
    if (side <= 20) return 5;
    if (side <= 32) return 3;
    return 1;
}

// One picture's place on the sheet. The asset is borrowed from the list, not copied.
struct TTile {
    const TAsset* Asset;
    double Scale;  // of the main copy
    int Zoom;      // of the enlarged copy; 1 for none
    int CaptionWidth;
    QSize Size() const {
        const QSize img = Asset->Image.size();
        // The cast drops a fraction, and the painting pass computes its rectangle the same way, so
        // the measured and the painted size agree.
        const int w = static_cast<int>(img.width() * Scale);
        const int h = static_cast<int>(img.height() * Scale);
        const int zw = Zoom > 1 ? img.width() * Zoom + 6 : 0;
        const int zh = Zoom > 1 ? img.height() * Zoom : 0;
        // The 22 px below the picture hold the caption: 4 px of gap, a 14 px line, 4 px more. A
        // 16×16 picture at zoom 5 takes 16 + 86 = 102 px by 80 + 22 = 102 px, unless its caption
        // is wider.
        return {std::max(w + zw, CaptionWidth), std::max(h, zh) + 22};
    }
};

QString CaptionOf(const TAsset& Asset, double Scale) {
    // Cuts the four characters of ".png".
    QString label = Asset.File.chopped(4);
    label += QStringLiteral(" %1×%2").arg(Asset.Image.width()).arg(Asset.Image.height());
    if (Scale != 1.0) label += QStringLiteral(" (½)");
    return label;
}

}  // namespace

QImage ContactSheet(const TResourceList& Assets) {
    const QFont heading = Raster::ExactFont(QStringLiteral("DejaVu Sans"), 15, true);
    const QFont caption = Raster::ExactFont(QStringLiteral("DejaVu Sans"), 9, false);
    const QFontMetrics captionMetrics(caption);
    // Groups in the order they were made; phase pictures at half size, the rest at 1:1.
    std::vector<std::pair<QString, std::vector<TTile>>> groups;
    // The tiles keep pointers to these elements, so the list must stay as it is until the second
    // pass has painted.
    for (const TAsset& a : Assets.Assets()) {
        // Only the latest group is compared: a group name that comes back after another one opens
        // a second section.
        if (groups.empty() || groups.back().first != a.Group) groups.push_back({a.Group, {}});
        const bool phase = a.File.startsWith(QStringLiteral("Image")) && a.Image.width() == 300;
        // Both values are exact in binary, so the later comparisons with 1.0 are reliable.
        const double scale = phase ? 0.5 : 1.0;
        groups.back().second.push_back({&a, scale, Enlargement(a.Image),
                                        captionMetrics.horizontalAdvance(CaptionOf(a, scale))});
    }

    // First pass measures, second pass paints.
    auto layout = [&](QPainter* Painter) {
        int y = Margin + 30;
        if (Painter) {
            Painter->setFont(Raster::ExactFont(QStringLiteral("DejaVu Sans"), 20, true));
            Painter->setPen(Qt::white);
            Painter->drawText(Margin, Margin + 20,
                              QStringLiteral("Selvane pictures, as generated"));
        }
        for (const auto& [name, tiles] : groups) {
            // The first group starts from y = 46: the gap makes it 60, the heading's baseline lies
            // at 76 and the tiles begin at 86. These steps stand outside the painter checks
            // because both passes must advance alike.
            y += 14;
            if (Painter) {
                Painter->setFont(heading);
                Painter->setPen(QColor(0xff, 0xd8, 0x80));
                Painter->drawText(Margin, y + 16, name);
            }
            y += 26;
            int x = Margin, rowHeight = 0;
            for (const TTile& tile : tiles) {
                const QSize size = tile.Size();
                // The limit is 1640 - 16 = 1624: a tile 200 px wide at x = 1430 would end at 1630
                // and goes to the next row. One wider than a whole row is still placed, at the
                // left margin.
                if (x + size.width() > SheetWidth - Margin) {
                    x = Margin;
                    y += rowHeight + 10;
                    rowHeight = 0;
                }
                if (Painter) {
                    const QImage& img = tile.Asset->Image;
                    const QRect main(x, y, static_cast<int>(img.width() * tile.Scale),
                                     static_cast<int>(img.height() * tile.Scale));
                    if (img.hasAlphaChannel()) Checkerboard(*Painter, main);
                    // Set for each tile, since the painter keeps the hint the tile before it left.
                    Painter->setRenderHint(QPainter::SmoothPixmapTransform, tile.Scale != 1.0);
                    Painter->drawImage(main, img);
                    if (tile.Zoom > 1) {
                        // right() is the last column inside the main copy, so + 7 leaves the 6 px
                        // gap that Size() counted.
                        const QRect zoom(main.right() + 7, y, img.width() * tile.Zoom,
                                         img.height() * tile.Zoom);
                        if (img.hasAlphaChannel()) Checkerboard(*Painter, zoom);
                        // Without smoothing each source pixel stays a hard-edged square.
                        Painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
                        Painter->drawImage(zoom, img);
                    }
                    Painter->setFont(caption);
                    Painter->setPen(QColor(0xd8, 0xd8, 0xd8));
                    // The 8 px of extra width stay within the 12 px gap between tiles.
                    Painter->drawText(QRect(x, y + size.height() - 18, size.width() + 8, 14),
                                      Qt::AlignLeft | Qt::AlignVCenter,
                                      CaptionOf(*tile.Asset, tile.Scale));
                }
                x += size.width() + 12;
                rowHeight = std::max(rowHeight, size.height());
            }
            // Closes the last row, which no wrap has added to y yet.
            y += rowHeight + 10;
        }
        return y + Margin;
    };
    // The measuring pass touches no painter, so it can run before there is an image to paint on.
    QImage sheet(SheetWidth, layout(nullptr), QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x44, 0x4c));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    layout(&painter);
    // The painter must let go of the sheet before the sheet is converted.
    painter.end();
    return sheet.convertToFormat(QImage::Format_RGB888);
}

// Later drawing covers earlier, so the order of the calls is the stacking order. A picture missing
// from the list ends in Find's failure.
QImage WindowPreview(const TResourceList& Assets) {
    QImage window =
        Find(Assets, QStringLiteral("Image29.png")).convertToFormat(QImage::Format_RGB32);
    QPainter p(&window);
    auto put = [&](const char* File, int X, int Y) {
        p.drawImage(X, Y, Find(Assets, QString::fromLatin1(File)));
    };
    // Must come before the picture at (5, 5), which it would otherwise cover.
    p.fillRect(0, 0, 310, 310, Qt::black);  // Panel1
    put("Image3.png", 5, 5);
    put("newimg.png", 8, 311);
    put("firstimg.png", 8, 351);
    put("fullimg.png", 8, 391);
    put("lastimg.png", 8, 431);
    put("map.png", 311, 235);
    // The place is (198, 31) within the map, whose corner is at (311, 235), moved 2 px left and
    // up: (507, 264).
    put("prick.png", 198 + 311 - 2, 31 + 235 - 2);
    put("Imagelat.png", 166, 311);
    put("Imagelong.png", 166, 359);
    put("Imagestrack2.png", 699, 281);
    put("Imagedstrack.png", 699, 313);
    // Buttons: EXIT pressed (the background shows), MINIMIZE hovered, the rest normal.
    put("hideimg.png", 690, 45);
    // Drawn over the picture just put at the same spot.
    put("hideimg2.png", 690, 45);
    put("saveimg.png", 690, 74);
    put("changeimg.png", 690, 101);
    put("Helpimg.png", 690, 130);

    // Stand-ins for the standard controls, and sample labels in their colours.
    const QColor white(255, 255, 255), black(0, 0, 0), silver(192, 192, 192);
    auto box = [&](int X, int Y, int W, int H, const QColor& Fill) {
        p.fillRect(X, Y, W, H, Fill);
    };
    box(310, 24, 360, 61, QColor(255, 255, 255));       // ListBox3
    box(311, 104, 50, 129, QColor(255, 255, 255));      // ListBox1
    box(363, 104, 41, 129, QColor(255, 255, 255));      // ListBox2
    box(406, 104, 265, 129, QColor(0xe8, 0xe8, 0xe8));  // calendar
    box(179, 310, 73, 52, white);
    box(179, 362, 73, 52, white);
    box(253, 310, 56, 52, white);
    box(253, 362, 56, 52, white);
    box(176, 415, 133, 59, white);  // RadioGroup1
    QFont bold = Raster::ExactFont(QStringLiteral("Liberation Sans"), 11, true);
    QFont regular = Raster::ExactFont(QStringLiteral("Liberation Sans"), 11, false);
    auto label = [&](int X, int Y, const char* Text, const QColor& C, bool Bold = true) {
        p.setFont(Bold ? bold : regular);
        p.setPen(C);
        // Y is the top of the text, not its baseline as in the sheet's headings. The text is read
        // as UTF-8 for the degree signs.
        p.drawText(QRect(X, Y, 400, 14), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(Text));
    };
    auto check = [&](int X, int Y, int W, int H, const char* Text) {
        // The black ground hides the background under the whole control; the 11 px white square on
        // it is the empty check box, with the text starting 16 px in.
        box(X, Y, W, H, black);
        p.fillRect(X + 1, Y + 1, 11, 11, white);
        label(X + 16, Y, Text, white);
    };
    label(2, 294, "+/- 1 day", white, false);
    label(40, 320, "New Moon:", white);
    label(114, 320, "6", white);
    label(40, 360, "First Quarter:", white);
    label(114, 360, "14", white);
    label(40, 400, "Full Moon:", white);
    label(114, 400, "21", white);
    label(40, 440, "Last Quarter:", white);
    label(114, 440, "28", white);
    label(313, 7, "Time Zone:", white);
    check(388, 8, 110, 14, "+0.5h (+30 min)");
    check(516, 8, 100, 14, "Summer Time");
    label(311, 87, "Year:", white);
    label(363, 87, "Month:", white);
    label(409, 87, "Day:", white);
    check(516, 88, 156, 14, "Start Program Minimized");
    check(518, 214, 153, 19, "Show Good Fish Days");
    label(314, 415, "59°N.33  18°E.05", white);
    label(571, 415, "59°N°20  18°E°3", silver);
    label(314, 432, "Decimal Degrees", white);
    label(571, 432, "Degrees, Minutes", silver);
    label(698, 169, "Moon Rise:", white);
    label(698, 182, "14:02:11", white);
    label(698, 201, "Moon Transit:", white);
    label(698, 214, "21:40:57", white);
    label(698, 233, "Moon Set:", white);
    label(698, 246, "04:12:30", white);
    label(698, 265, "Moon Phase:", white);
    label(711, 278, "48 %", white);
    label(698, 297, "Moon Distance:", white);
    label(711, 310, "384400 km", white);
    label(698, 343, "Sun Rise:", black);
    label(698, 356, "07:41:09", black);
    label(698, 374, "Sun Transit:", black);
    label(698, 387, "12:03:48", black);
    label(698, 406, "Sun Set:", black);
    label(698, 419, "16:26:31", black);
    label(314, 448, "Selvane 3.3", white);
    label(314, 461, "Home page and e-mail", white, false);
    label(678, 454, "Map:", white, false);
    label(711, 454, "Natural Earth", QColor(255, 255, 0), false);
    p.end();
    return window.convertToFormat(QImage::Format_RGB888);
}
