// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the compiled pictures back, and the few measures the tests take of them.

#include <QImage>
#include <QRect>
#include <QString>

// The picture at ":/assets/<Name>.png"; a null image when it is missing.
QImage Picture(const QString& Name);

// Luminance 0..1 of a pixel (Rec. 709 weights on the stored values).
double Luminance(QRgb Pixel);
double MeanLuminance(const QImage& Image, const QRect& Area);

// Where a Moon picture is sunlit: the share of its disk that is lit and the mean column
// of the lit pixels against the disk's own mean column.
struct TLitMeasure {
    double Share = 0;   // lit pixels / disk pixels
    double Offset = 0;  // lit centroid minus disk centroid, in disk radii; > 0 is right
};

// DiskLevel and LitLevel are grey levels (0..255): pixels above DiskLevel belong to the
// disk (the surround is black or transparent), pixels above LitLevel are sunlit.
TLitMeasure MeasureLit(const QImage& Image, int DiskLevel, int LitLevel);
