// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureReading.h"

#include <cmath>

#include "AssetIcons.h"

// Loads a compiled picture by name and reduces it to numbers pixel by pixel: mean brightness over
// a rectangle, or the lit share and sideways offset of a disk.
QImage Picture(const QString& Name) { return QImage(SelvaneAssets::PicturePath(Name)); }

double Luminance(QRgb Pixel) {
    return (0.2126 * qRed(Pixel) + 0.7152 * qGreen(Pixel) + 0.0722 * qBlue(Pixel)) / 255.0;
}

// Area must be non-empty and lie inside the image. QRect's bottom and right are inclusive, hence
// the <= in both loops.
double MeanLuminance(const QImage& Image, const QRect& Area) {
    double sum = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x) sum += Luminance(Image.pixel(x, y));
    }
    return sum / (Area.width() * Area.height());
}

TLitMeasure MeasureLit(const QImage& Image, int DiskLevel, int LitLevel) {
    double disk = 0, lit = 0, diskX = 0, litX = 0;
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            const QRgb p = Image.pixel(x, y);
            const int grey = qGray(p);
            if (qAlpha(p) < 128 || grey <= DiskLevel) continue;
            disk += 1;
            diskX += x;
            if (grey > LitLevel) {
                lit += 1;
                litX += x;
            }
        }
    }
    TLitMeasure m;
    // Without disk pixels both measures stay 0 and the divisions below are skipped.
    if (disk == 0) return m;
    // The radius of a circle with the disk's area: 2827 pixels give about 30.
    const double radius = std::sqrt(disk / 3.14159265358979);
    m.Share = lit / disk;
    m.Offset = lit > 0 ? (litX / lit - diskX / disk) / radius : 0;
    return m;
}
