// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapPictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Raster.h"

namespace {

struct TLinearColour {
    double R, G, B;
};

TLinearColour Linear(int R, int G, int B) {
    return {Raster::ToLinear(R / 255.0), Raster::ToLinear(G / 255.0), Raster::ToLinear(B / 255.0)};
}

TLinearColour Mix(const TLinearColour& A, const TLinearColour& B, double T) {
    return {A.R + (B.R - A.R) * T, A.G + (B.G - A.G) * T, A.B + (B.B - A.B) * T};
}

double SmoothStep(double Edge0, double Edge1, double X) {
    const double t = std::clamp((X - Edge0) / (Edge1 - Edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Sea deepens towards the poles; land runs from green to ice at high latitudes.
QImage ShadeLandAndSea(const std::vector<float>& Coverage) {
    const TLinearColour seaEquator = Linear(0x1f, 0x4e, 0x79), seaPolar = Linear(0x14, 0x2f, 0x4f);
    const TLinearColour landWarm = Linear(0x6f, 0x92, 0x4c), landCool = Linear(0x87, 0x9c, 0x62);
    const TLinearColour ice = Linear(0xd4, 0xdc, 0xe0);
    QImage map(360, 180, QImage::Format_RGB32);
    for (int y = 0; y < 180; ++y) {
        const double latitude = std::abs(89.5 - y);
        const TLinearColour sea = Mix(seaEquator, seaPolar, SmoothStep(0, 80, latitude));
        const TLinearColour land = Mix(Mix(landWarm, landCool, SmoothStep(15, 55, latitude)), ice,
                                       SmoothStep(62, 78, latitude));
        auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
        for (int x = 0; x < 360; ++x) {
            const TLinearColour c = Mix(sea, land, Coverage[y * 360 + x]);
            line[x] =
                qRgb(Raster::ToByte(Raster::ToEncoded(c.R)), Raster::ToByte(Raster::ToEncoded(c.G)),
                     Raster::ToByte(Raster::ToEncoded(c.B)));
        }
    }
    return map;
}

// Meridians and parallels every 10 deg, on the pixel whose degree they mark; the
// equator and the 0 deg meridian a little stronger.
void DrawGrid(QPainter& Painter) {
    for (int x = 10; x < 360; x += 10) {
        Painter.fillRect(x, 0, 1, 180, QColor(255, 255, 255, x == 180 ? 80 : 38));
    }
    for (int y = 10; y < 180; y += 10) {
        Painter.fillRect(0, y, 360, 1, QColor(255, 255, 255, y == 90 ? 80 : 38));
    }
}

// Small white text with a dark halo so it reads on sea, land and ice alike.
void DrawLabel(QPainter& Painter, const QFont& Font, const QString& Text, double CentreX,
               double Top, Qt::Alignment Align, bool Halo = true) {
    Painter.setFont(Font);
    const QFontMetricsF metrics(Font);
    const double width = metrics.horizontalAdvance(Text);
    double left = CentreX - width / 2;
    if (Align & Qt::AlignLeft) left = CentreX;
    const QRectF box(left, Top, width, metrics.height());
    for (int dx = -1; dx <= 1 && Halo; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (!dx && !dy) continue;
            Painter.setPen(QColor(6, 14, 28, dx && dy ? 60 : 120));
            Painter.drawText(box.translated(dx, dy), Qt::AlignCenter, Text);
        }
    }
    Painter.setPen(QColor(0xf4, 0xf7, 0xfb));
    Painter.drawText(box, Qt::AlignCenter, Text);
}

QString DegreeLabel(int Degrees, QChar Positive, QChar Negative) {
    if (Degrees == 0) return QStringLiteral("0°");
    return QStringLiteral("%1°%2").arg(std::abs(Degrees)).arg(Degrees > 0 ? Positive : Negative);
}

}  // namespace

void DrawWorldMap(const std::vector<TLandPolygon>& Land, TResourceList& Out) {
    QImage map = ShadeLandAndSea(LandCoverage(Land, 8));
    QPainter painter(&map);
    DrawGrid(painter);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = Raster::ExactFont(QStringLiteral("DejaVu Sans"), 7, true);
    font.setStretch(QFont::SemiCondensed);  // DejaVu Sans Condensed Bold: 30 deg apart is 30 pixels
    const double textHeight = QFontMetricsF(font).height();
    // Column x is longitude 180 - x (west positive); 150 deg W ... 150 deg E along the top.
    for (int x = 30; x <= 330; x += 30) {
        DrawLabel(painter, font, DegreeLabel(180 - x, QLatin1Char('W'), QLatin1Char('E')), x + 0.5,
                  0, Qt::AlignHCenter);
    }
    // Row y is latitude 90 - y; 60 deg N ... 60 deg S along the left.
    for (int y = 30; y <= 150; y += 30) {
        DrawLabel(painter, font, DegreeLabel(90 - y, QLatin1Char('N'), QLatin1Char('S')), 2,
                  y + 0.5 - textHeight / 2, Qt::AlignLeft);
    }
    // Whole-hour zone z is centred on the meridian 15 z deg east, column 180 + 15 z, on a
    // dark strip: the bottom rows are Antarctic ice.
    const int strip = static_cast<int>(std::ceil(textHeight)) + 1;
    painter.fillRect(0, 180 - strip, 360, strip, QColor(10, 22, 42, 225));
    painter.fillRect(0, 180 - strip, 360, 1, QColor(255, 255, 255, 40));
    for (int zone = -11; zone <= 11; ++zone) {
        // A true minus sign: the hyphen is a dot at this size.
        const QString text = zone > 0   ? QStringLiteral("+%1").arg(zone)
                             : zone < 0 ? QStringLiteral("\u2212%1").arg(-zone)
                                        : QStringLiteral("0");
        DrawLabel(painter, font, text, 180 + 15 * zone + 0.5, 180 - textHeight, Qt::AlignHCenter,
                  false);
    }
    painter.end();
    Out.Add(QStringLiteral("World map (360 x 180)"), QStringLiteral("map.png"),
            map.convertToFormat(QImage::Format_RGB888));
}

void DrawMapOverlays(TResourceList& Out) {
    const QString group = QStringLiteral("Map marker, arrow bars and cross-hair lines");
    // A white ring around a black 2 x 2 centre; the four corners are transparent.
    QImage marker(4, 4, QImage::Format_ARGB32);
    marker.fill(Qt::white);
    for (int y = 1; y <= 2; ++y) {
        for (int x = 1; x <= 2; ++x) marker.setPixel(x, y, qRgb(0, 0, 0));
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 3), QPoint(3, 3)}) {
        marker.setPixel(corner, qRgba(0, 0, 0, 0));
    }
    Out.Add(group, QStringLiteral("prick.png"), marker);

    auto white = [](int W, int H) {
        QImage image(W, H, QImage::Format_RGB888);
        image.fill(Qt::white);
        return image;
    };
    Out.Add(group, QStringLiteral("bar-horizontal.png"), white(5, 2),
            {QStringLiteral("prickvanst.png"), QStringLiteral("prickhoger.png")});
    Out.Add(group, QStringLiteral("bar-vertical.png"), white(2, 5),
            {QStringLiteral("prickupp.png"), QStringLiteral("prickner.png")});
    Out.Add(group, QStringLiteral("line-horizontal.png"), white(360, 1),
            {QStringLiteral("vansterhoger1.png"), QStringLiteral("vansterhoger2.png")});
    Out.Add(group, QStringLiteral("line-vertical.png"), white(1, 180),
            {QStringLiteral("uppner1.png"), QStringLiteral("uppner2.png")});
}
