// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoonRenderer.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;

}  // namespace

TMoonTexture::TMoonTexture(const QString& Path) {
    QImage image(Path);
    if (image.isNull()) Raster::Fail(QStringLiteral("cannot read the Moon map %1").arg(Path));
    // The fixed 32-bit layout is what allows the scan lines to be read as QRgb below.
    image = image.convertToFormat(QImage::Format_RGB32);
    Width = image.width();
    Height = image.height();
    Texels.resize(static_cast<size_t>(Width) * Height);
    for (int y = 0; y < Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < Width; ++x) {
            const double grey = (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) / (3.0 * 255.0);
            Texels[static_cast<size_t>(y) * Width + x] = static_cast<float>(Raster::ToLinear(grey));
        }
    }
    // nth_element reorders its input, so it works on a copy. With 1000 texels the rank is 994,
    // leaving five positions above it: a few very bright spots cannot set the scale.
    std::vector<float> sorted = Texels;
    const size_t rank = static_cast<size_t>(0.995 * static_cast<double>(sorted.size() - 1));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank),
                     sorted.end());
    // The chosen texel becomes 1 and brighter ones exceed 1. The lower bound prevents a division
    // by zero on a black map.
    const float scale = 1.f / std::max(sorted[rank], 1e-6f);
    for (float& t : Texels) t *= scale;
}

float TMoonTexture::Albedo(double LongitudeDeg, double LatitudeDeg) const {
    // Pixel centres lie at lon = -180 + (i + 0.5) * 360 / W and lat = 90 - (j + 0.5) * 180 / H.
    const double fx = (LongitudeDeg + 180.0) / 360.0 * Width - 0.5;
    // Latitude stops at the first and last row, whereas longitude wraps round.
    const double fy = std::clamp((90.0 - LatitudeDeg) / 180.0 * Height - 0.5, 0.0,
                                 static_cast<double>(Height - 1));
    const double x0 = std::floor(fx), y0 = std::floor(fy);
    const double tx = fx - x0, ty = fy - y0;
    // The remainder of a negative number is negative in C++, hence the second step. With Width
    // 360, longitude -180 gives fx = -0.5, which blends columns 359 and 0 equally.
    auto wrapX = [this](long x) { return static_cast<int>(((x % Width) + Width) % Width); };
    const int xa = wrapX(static_cast<long>(x0)), xb = wrapX(static_cast<long>(x0) + 1);
    const int ya = static_cast<int>(y0), yb = std::min(ya + 1, Height - 1);
    auto at = [this](int x, int y) { return Texels[static_cast<size_t>(y) * Width + x]; };
    const double top = at(xa, ya) * (1 - tx) + at(xb, ya) * tx;
    const double bottom = at(xa, yb) * (1 - tx) + at(xb, yb) * tx;
    return static_cast<float>(top * (1 - ty) + bottom * ty);
}

// Radius is in output pixels and must not be zero. Shading is done on a grid Supersample times
// finer, which BoxDown then reduces, so edges and thin crescents get fractional coverage.
Raster::TLinearImage RenderMoon(const TMoonTexture& Texture, double PhaseAngleDeg, int Size,
                                double Radius, const TMoonLook& Look, int Supersample) {
    const int big = Size * Supersample;
    Raster::TLinearImage fine(big, big);
    fine.Lit.assign(fine.R.size(), 0.f);
    const double sinT = std::sin(PhaseAngleDeg * DegToRad);
    const double cosT = std::cos(PhaseAngleDeg * DegToRad);
    const double centre = Size / 2.0;
    for (int j = 0; j < big; ++j) {
        for (int i = 0; i < big; ++i) {
            // Sample centres are converted back to output pixels, the unit of centre and Radius.
            const double px = (i + 0.5) / Supersample, py = (j + 0.5) / Supersample;
            const double u = (px - centre) / Radius, v = (centre - py) / Radius;
            const double rr = u * u + v * v;
            if (rr > 1.0) continue;
            const double z = std::sqrt(1.0 - rr);
            const double lat = std::asin(v) / DegToRad;
            // z points at the viewer and is never negative, so longitude stays within -90 to 90
            // degrees: the near side of the map.
            const double lon = std::atan2(u, z) / DegToRad;
            const double albedo = Texture.Albedo(lon, lat);
            // At 0 degrees this is -z and the disk is dark; at 90 it is u, lighting the right
            // half; at 180 it is z, lighting the whole disk.
            const double mu0 = u * sinT - z * cosT;  // cosine of the Sun's incidence
            double light = Look.Earthshine * albedo;
            if (mu0 > 0.0) {
                fine.Lit[fine.Index(i, j)] = 1.f;
                // mu0 is positive here, so the denominator cannot be zero. At 180 degrees mu0
                // equals z and this term is 1 across the disk, which keeps the full moon from
                // darkening towards its limb.
                const double lommel = 2.0 * mu0 / (mu0 + z);
                light += albedo * (0.6 * lommel + 0.4 * mu0) * Look.Exposure;
            } else {
                light += Look.NightFloor;
                const double edge = 1.0 - std::sqrt(rr);
                if (Look.RimLevel > 0.0 && edge < Look.RimWidth) {
                    // Fades in across the terminator so the ring never meets the lit limb hard.
                    const double fade = std::min(1.0, -mu0 / 0.15);
                    // Halfway into the rim with mu0 at -0.075, both factors are 0.5 and a quarter
                    // of RimLevel is added.
                    light += Look.RimLevel * (1.0 - edge / Look.RimWidth) * fade;
                }
            }
            const int k = fine.Index(i, j);
            // Exposure and texels above 1 can push the sum past white, so it is capped before
            // averaging.
            const auto value = static_cast<float>(std::min(light, 1.0));
            fine.R[k] = fine.G[k] = fine.B[k] = value;
            fine.A[k] = 1.f;
        }
    }
    return Raster::BoxDown(fine, Supersample);
}
