// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "Raster.h"
#include "WindowLayout.h"

namespace {

// Draws the main window's background, buttons, marks and vertical words with QPainter and hands
// each finished picture to TResourceList::Add, which saves and records it. The button table in
// WindowLayout.h drives two passes: DrawBackground paints each button in the Pressed look at its
// place in the window, and DrawPictureButtons makes separate Normal and Hover pictures of the same
// size. Both go through PaintButton, so plate and caption geometry agree between the looks. The
// painting helpers change the painter's pen and brush without restoring them, so the order of
// calls matters.
enum class TButtonLook { Pressed, Normal, Hover };

struct TButtonColours {
    QColor Top, Bottom, Border, Highlight, Text;
};

// The alpha of Highlight doubles as a switch: Pressed sets it to 0, and PaintButton then leaves
// out the light line under the top edge.
TButtonColours ColoursOf(TButtonLook Look) {
    switch (Look) {
        case TButtonLook::Pressed:  // the background's darker drawing
            return {QColor(0x16, 0x24, 0x3d), QColor(0x1d, 0x30, 0x50), QColor(0x33, 0x47, 0x6c),
                    QColor(0, 0, 0, 0), QColor(0xa9, 0xb8, 0xd3)};
        case TButtonLook::Normal:
            return {QColor(0x3f, 0x62, 0x98), QColor(0x23, 0x3d, 0x66), QColor(0x6d, 0x8d, 0xc2),
                    QColor(255, 255, 255, 60), QColor(0xf5, 0xf8, 0xff)};
        case TButtonLook::Hover:
            return {QColor(0x5d, 0x88, 0xcc), QColor(0x36, 0x5c, 0x98), QColor(0xa8, 0xc6, 0xf2),
                    QColor(255, 255, 255, 95), QColor(0xff, 0xff, 0xff)};
    }
    return {};
}

// ExactFont checks the family name before the stretch is set, so the check covers DejaVu Sans and
// not its condensed face.
QFont CaptionFont(const QString& Caption, int Width) {
    QFont font = Raster::ExactFont(QStringLiteral("DejaVu Sans"), 8, true);
    font.setStretch(QFont::SemiCondensed);  // DejaVu Sans Condensed Bold
    // Unhinted, so the spaced capitals keep even gaps instead of snapping to whole pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    // Keeps 4 pixels free on each side: a 99-pixel button leaves 91 for the caption. A longer
    // caption gets a narrower stretch and tighter spacing instead of a smaller size, so the
    // captions keep the same pixel height.
    if (QFontMetricsF(font).horizontalAdvance(Caption) > Width - 8) {
        font.setStretch(70);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    }
    return font;
}

// One button in its box of the given painter: a rounded, softly shaded plate with the
// caption centred. The pressed drawing sits one pixel lower.
void PaintButton(QPainter& Painter, const QRectF& Box, const QString& Caption, TButtonLook Look) {
    const TButtonColours c = ColoursOf(Look);
    // Moves the caption alone; the plate stays in place in every look.
    const double drop = Look == TButtonLook::Pressed ? 1.0 : 0.0;
    // A 1-pixel pen is centred on its path, so the half-pixel inset makes the straight edges fill
    // whole pixels. For a box 99 wide the border runs from 0.5 to 98.5 and stays inside the
    // picture.
    const QRectF plate = Box.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(plate, 3.5, 3.5);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, c.Top);
    fill.setColorAt(1, c.Bottom);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillPath(path, fill);
    if (c.Highlight.alpha() > 0) {
        Painter.setPen(QPen(c.Highlight, 1));
        Painter.drawLine(QPointF(plate.left() + 3, plate.top() + 1.5),
                         QPointF(plate.right() - 3, plate.top() + 1.5));
    }
    // The border is stroked after the fill and the highlight so that neither covers its inner
    // half.
    Painter.setPen(QPen(c.Border, 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(path);
    Painter.setFont(CaptionFont(Caption, static_cast<int>(Box.width())));
    Painter.setPen(c.Text);
    Painter.drawText(Box.translated(0, drop + 0.5), Qt::AlignCenter, Caption);
}

// Paints at the origin instead of at Place, so the picture holds just the button. The transparent
// fill is needed because a new QImage has undefined pixels, which would show outside the rounded
// corners.
QImage ButtonPicture(const TPictureButton& Button, TButtonLook Look) {
    QImage image(Button.Place.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintButton(painter, QRectF(QPointF(0, 0), QSizeF(Button.Place.size())),
                QString::fromLatin1(Button.Caption), Look);
    // Painting must be finished before the pixels are read for the conversion to straight alpha.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Leaves the painter with no brush and the border pen set. Smooth corners depend on the caller
// having turned antialiasing on.
void PaintGroup(QPainter& Painter, const QRect& Area, const QColor& Fill, const QColor& Border) {
    QPainterPath path;
    path.addRoundedRect(QRectF(Area).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    Painter.fillPath(path, Fill);
    Painter.setPen(QPen(Border, 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(path);
}

// A small crescent beside the moon data and a small sun beside the sun data.
void PaintMoonGlyph(QPainter& Painter, const QPointF& Centre, double Radius) {
    QPainterPath disk, bite;
    disk.addEllipse(Centre, Radius, Radius);
    // The cut-out circle lies to the right and slightly up, since y grows downwards, so the
    // crescent remains on the left, thickest towards the lower left. At radius 5.5 the cut-out has
    // radius 4.95 and is shifted by 3.0 and 1.1 pixels.
    bite.addEllipse(Centre + QPointF(Radius * 0.55, -Radius * 0.2), Radius * 0.9, Radius * 0.9);
    Painter.fillPath(disk.subtracted(bite), QColor(0xd8, 0xe0, 0xee));
}

void PaintSunGlyph(QPainter& Painter, const QPointF& Centre, double Radius) {
    const QColor gold(0xe0, 0x9a, 0x1c);
    Painter.setPen(QPen(gold, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Eight rays, 45 degrees apart, start clear of the disk: at radius 3.5 they run from 5 to 7
    // pixels from the centre, plus 0.6 for the round cap.
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        const QPointF dir(std::cos(a), std::sin(a));
        Painter.drawLine(Centre + dir * (Radius + 1.5), Centre + dir * (Radius + 3.5));
    }
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(gold);
    Painter.drawEllipse(Centre, Radius, Radius);
}

}  // namespace

// Paints from back to front: surround, glow, group frames, sun area, glyphs, then buttons. The
// buttons lie inside ButtonGroup, so its fill would hide them if it came later.
void DrawBackground(TResourceList& Out) {
    QImage image(800, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A deep night-blue surround, nearly black so the black check boxes and the black
    // phase panel sit in it without a seam.
    QLinearGradient night(0, 0, 0, 480);
    night.setColorAt(0, QColor(0x09, 0x0e, 0x19));
    night.setColorAt(1, QColor(0x05, 0x08, 0x0f));
    painter.fillRect(image.rect(), night);
    QRadialGradient glow(QPointF(560, 300), 420);
    // Both stops share one colour and differ in alpha alone, so the glow fades out by 420 pixels
    // from its centre without a change of hue or a visible edge.
    glow.setColorAt(0, QColor(0x2a, 0x3c, 0x66, 34));
    glow.setColorAt(1, QColor(0x2a, 0x3c, 0x66, 0));
    painter.fillRect(image.rect(), glow);

    const QColor groupFill(0x0c, 0x13, 0x22), groupBorder(0x2a, 0x3a, 0x5c);
    PaintGroup(painter, CentreGroup, groupFill, groupBorder);
    PaintGroup(painter, ButtonGroup, groupFill, groupBorder);
    PaintGroup(painter, MoonGroup, groupFill, groupBorder);

    // The sun rows' labels are black: a warm, light area behind them.
    QPainterPath sun;
    sun.addRoundedRect(QRectF(SunGroup).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QLinearGradient daylight(SunGroup.topLeft(), SunGroup.bottomLeft());
    daylight.setColorAt(0, QColor(0xfb, 0xf2, 0xd9));
    daylight.setColorAt(1, QColor(0xec, 0xdc, 0xae));
    painter.fillPath(sun, daylight);
    painter.setPen(QPen(QColor(0xc4, 0xa5, 0x5e), 1));
    // Strokes the outline only, because PaintGroup left the painter without a brush; with a brush
    // set, this call would paint over the daylight gradient.
    painter.drawPath(sun);

    PaintMoonGlyph(painter, QPointF(787.5, 176.5), 5.5);
    PaintSunGlyph(painter, QPointF(785.5, 350.5), 3.5);

    for (const TPictureButton& button : PictureButtons) {
        PaintButton(painter, QRectF(button.Place), QString::fromLatin1(button.Caption),
                    TButtonLook::Pressed);
    }
    painter.end();
    Out.Add(QStringLiteral("Window background (800 x 480, 24-bit)"), QStringLiteral("Image29.png"),
            image.convertToFormat(QImage::Format_RGB888));
}

void DrawPictureButtons(TResourceList& Out) {
    const QString group = QStringLiteral("Picture buttons (normal, hover)");
    for (const TPictureButton& button : PictureButtons) {
        Out.Add(group, QString::fromLatin1(button.Normal) + QStringLiteral(".png"),
                ButtonPicture(button, TButtonLook::Normal));
        Out.Add(group, QString::fromLatin1(button.Hover) + QStringLiteral(".png"),
                ButtonPicture(button, TButtonLook::Hover));
    }
}

void DrawMarks(TResourceList& Out) {
    // A small arrowhead pointing at the value it stands before.
    QImage mark(10, 7, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x9c, 0xbd, 0xee));
    // The tip lies at y 3.5, the middle of the 7 rows, so the arrowhead is symmetric about the
    // picture's centre line.
    painter.drawPolygon(QPolygonF{QPointF(2, 0.5), QPointF(9, 3.5), QPointF(2, 6.5)});
    painter.end();
    const QImage picture = mark.convertToFormat(QImage::Format_ARGB32);
    // Both names get the same pixels, so a change to the shape shows in both marks.
    Out.Add(QStringLiteral("Marks (10 x 7)"), QStringLiteral("Imagestrack2.png"), picture);
    Out.Add(QStringLiteral("Marks (10 x 7)"), QStringLiteral("Imagedstrack.png"), picture);
}

void DrawVerticalWords(TResourceList& Out) {
    struct TWord {
        const char* Name;
        const char* Text;
        int Height;
    };
    constexpr TWord words[] = {{"Imagelat", "Latitude", 48}, {"Imagelong", "Longitude", 54}};
    QFont font = Raster::ExactFont(QStringLiteral("DejaVu Sans"), 10, true);
    font.setStretch(QFont::SemiCondensed);
    for (const TWord& word : words) {
        QImage image(13, word.Height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Read from bottom to top, the usual way for a word beside a column.
        painter.translate(0, word.Height);
        // After the move to the bottom left corner, the turn makes text x run upwards and text y
        // run right: (x, y) lands at (y, Height - x). For Latitude the far corner (48, 13) lands
        // at (13, 0), so the rectangle below covers the picture exactly. Turning first would make
        // the move go sideways, out of the 13-pixel width.
        painter.rotate(-90);
        painter.setFont(font);
        painter.setPen(QColor(0xdc, 0xe4, 0xf2));
        painter.drawText(QRectF(0, 0, word.Height, 13), Qt::AlignCenter,
                         QString::fromLatin1(word.Text));
        painter.end();
        Out.Add(QStringLiteral("Vertical words"),
                QString::fromLatin1(word.Name) + QStringLiteral(".png"),
                image.convertToFormat(QImage::Format_ARGB32));
    }
}
