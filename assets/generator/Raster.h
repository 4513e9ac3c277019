// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the picture drawers: linear-light buffers, box filtering,
// sRGB-like transfer, fonts that must resolve to the named face, and PNG output.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace Raster {

// Pictures are shaded in linear light and stored with a plain 2.2 power curve.
double ToLinear(double Encoded);
double ToEncoded(double Linear);
int ToByte(double Encoded);  // 0..1 -> 0..255, clamped

// A premultiplied linear-light RGBA buffer; the drawers accumulate supersamples in it.
struct TLinearImage {
    int Width = 0, Height = 0;
    std::vector<float> R, G, B, A;
    std::vector<float> Lit;  // sunlit share of each pixel, where the drawer records it
    TLinearImage(int W, int H);
    int Index(int X, int Y) const { return Y * Width + X; }
};

// Averages Factor x Factor blocks (a box filter).
TLinearImage BoxDown(const TLinearImage& Source, int Factor);

// Converts to an 8-bit picture: opaque RGB when Opaque, else premultiplied ARGB.
QImage ToImage(const TLinearImage& Source, bool Opaque);

// A font of the named family at a pixel size; stops the generator when fontconfig
// would substitute another face, since the pictures must come out the same everywhere.
QFont ExactFont(const QString& Family, int PixelSize, bool Bold);

// Writes a PNG with no metadata that could differ between runs; palette pictures of up
// to 16 colours as 4-bit PNGs.
void SavePng(const QImage& Image, const QString& Path);

// Stops the generator with a message.
[[noreturn]] void Fail(const QString& Message);

}  // namespace Raster
