// SPDX-License-Identifier: GPL-3.0-or-later
#include "Raster.h"

#include <QFile>
#include <QFontInfo>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "FourBitPng.h"

namespace Raster {

double ToLinear(double Encoded) { return std::pow(std::clamp(Encoded, 0.0, 1.0), 2.2); }

double ToEncoded(double Linear) { return std::pow(std::clamp(Linear, 0.0, 1.0), 1.0 / 2.2); }

int ToByte(double Encoded) {
    // Clamping before scaling keeps the result within 0..255; halves round up, so 0.5 gives 127.5
    // and then 128.
    return static_cast<int>(std::lround(std::clamp(Encoded, 0.0, 1.0) * 255.0));
}

TLinearImage::TLinearImage(int W, int H)
    : Width(W), Height(H), R(W * H, 0.f), G(W * H, 0.f), B(W * H, 0.f), A(W * H, 0.f) {}

// Factor must be at least 1. Source columns and rows that do not fill a whole block are dropped:
// width 10 with Factor 4 gives 2 pixels and leaves the last 2 columns unread. As colours are
// premultiplied, the plain mean already weights each sample by its coverage.
TLinearImage BoxDown(const TLinearImage& Source, int Factor) {
    TLinearImage out(Source.Width / Factor, Source.Height / Factor);
    // Lit is either empty or as long as the colour planes; an empty one stays empty.
    if (!Source.Lit.empty()) out.Lit.assign(out.R.size(), 0.f);
    const float norm = 1.f / static_cast<float>(Factor * Factor);
    for (int y = 0; y < out.Height; ++y) {
        for (int x = 0; x < out.Width; ++x) {
            float r = 0, g = 0, b = 0, a = 0, lit = 0;
            for (int sy = 0; sy < Factor; ++sy) {
                for (int sx = 0; sx < Factor; ++sx) {
                    const int i = Source.Index(x * Factor + sx, y * Factor + sy);
                    r += Source.R[i];
                    g += Source.G[i];
                    b += Source.B[i];
                    a += Source.A[i];
                    if (!Source.Lit.empty()) lit += Source.Lit[i];
                }
            }
            const int o = out.Index(x, y);
            out.R[o] = r * norm;
            out.G[o] = g * norm;
            out.B[o] = b * norm;
            out.A[o] = a * norm;
            if (!out.Lit.empty()) out.Lit[o] = lit * norm;
        }
    }
    return out;
}

QImage ToImage(const TLinearImage& Source, bool Opaque) {
    QImage image(Source.Width, Source.Height,
                 Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < Source.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Source.Width; ++x) {
            const int i = Source.Index(x, y);
            // With alpha taken as 1 the premultiplied colour is kept as it is, which equals the
            // picture laid over black.
            const double a = Opaque ? 1.0 : std::clamp<double>(Source.A[i], 0.0, 1.0);
            // Colour is stored premultiplied in linear light; un-premultiply before encoding.
            auto channel = [&](float c) {
                // Avoids dividing by zero where nothing was drawn. Otherwise a stored 0.25 at
                // alpha 0.5 becomes 0.5, which encodes to about 0.73 and byte 186.
                if (a <= 0.0) return 0;
                return ToByte(ToEncoded(c / a));
            };
            line[x] =
                qRgba(channel(Source.R[i]), channel(Source.G[i]), channel(Source.B[i]), ToByte(a));
        }
    }
    return Opaque ? image.convertToFormat(QImage::Format_RGB888) : image;
}

QFont ExactFont(const QString& Family, int PixelSize, bool Bold) {
    QFont font(Family);
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontInfo info(font);
    if (info.family() != Family) {
        Fail(QStringLiteral("font %1 is not installed (got %2); run scripts/deps")
                 .arg(Family, info.family()));
    }
    return font;
}

void SavePng(const QImage& Image, const QString& Path) {
    if (Image.format() == QImage::Format_Indexed8 && Image.colorCount() <= 16) {
        QFile file(Path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(EncodeFourBitPng(Image)) < 0) {
            Fail(QStringLiteral("cannot write %1").arg(Path));
        }
        return;
    }
    QImageWriter writer(Path, "png");
    writer.setQuality(0);  // the strongest zlib level; the pixels are lossless either way
    if (!writer.write(Image)) {
        Fail(QStringLiteral("cannot write %1: %2").arg(Path, writer.errorString()));
    }
}

void Fail(const QString& Message) {
    std::fprintf(stderr, "selvane_assetgen: %s\n", Message.toLocal8Bit().constData());
    std::exit(1);
}

}  // namespace Raster
