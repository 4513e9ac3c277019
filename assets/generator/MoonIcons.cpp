// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "PhaseTable.h"

namespace {

// The 16-colour palette: index 0 is the transparent surround, the rest are greys. The
// darkest steps carry the night side and its rim so the whole disk shows on light and
// dark panels; the lit greys start well above them so a thin crescent never sinks into
// the night side.
constexpr std::array<int, 15> IconGreys = {0x1c, 0x28, 0x36, 0x46, 0x5e, 0x74, 0x88, 0x9a,
                                           0xab, 0xbb, 0xca, 0xd8, 0xe5, 0xf2, 0xff};

// A limb pixel counts as sunlit from this share of its area on, so the thinnest waxing
// and waning slivers still show and the night-side limb stays dark.
constexpr double LimbMinimumLitShare = 0.02;
// A limb pixel on the side away from the Sun counts as shadowed from this share on.
constexpr double LimbMinimumShadowShare = 0.1;

TMoonLook IconLook(double Radius) {
    TMoonLook look;
    look.Exposure = 2.0;
    look.Earthshine = 0.0;
    look.NightFloor = 0.016;
    look.RimLevel = 0.035;
    look.RimWidth = 1.0 / Radius;  // about one pixel
    return look;
}

// At icon size the thinnest crescents, and the narrowest shadows of the nearly full moon,
// are a fraction of a pixel wide and average away. On the limb facing the Sun a pixel that
// the Sun reaches at all shows at least a light grey, a little brighter the more of it is
// lit, so a sliver reads as a thin bright arc in its true place. On the limb facing away
// a pixel partly in shadow shows at most a dark grey, so the shadow's edge reads as a
// thin dark arc. Pixels inside the disk keep their shading, so the terminator gets no
// seam, and the lit share hardly changes.
// Runs after the outline is added: DiskCover is the disk's own coverage of each pixel. A
// pixel the disk covers at least half of takes the limb grey whole, so the arc does not
// break where the limb steps from pixel to pixel; one the outline mostly covers takes it
// in proportion and keeps some outline.
void SharpenLimb(Raster::TLinearImage& Disk, const std::vector<float>& DiskCover, double Radius,
                 double Band, double PhaseAngle) {
    const double centre = Disk.Width / 2.0;
    const double sunSide = std::sin(PhaseAngle * std::numbers::pi / 180.0);  // > 0: right
    for (int y = 0; y < Disk.Height; ++y) {
        for (int x = 0; x < Disk.Width; ++x) {
            const int i = Disk.Index(x, y);
            const float a = Disk.A[i];
            const float cover = DiskCover[i];
            const double dx = x + 0.5 - centre;
            const double r = std::hypot(dx, y + 0.5 - centre);
            if (cover <= 0.f || r < Radius - Band) continue;
            const double share = Disk.Lit[i] / cover;
            const double weight = std::min(1.0, 2.0 * cover / a);
            const double value = Disk.R[i] / a;
            double limb = value;
            if (dx * sunSide > 0) {
                if (share < LimbMinimumLitShare) continue;
                limb = std::max(value, Raster::ToLinear(0.62 + 0.25 * std::sqrt(share)));
            } else {
                if (share <= 0 || share > 1 - LimbMinimumShadowShare) continue;
                limb = std::min(value, Raster::ToLinear(0.45 * share));
            }
            const double mixed = value + (limb - value) * weight;
            Disk.R[i] = Disk.G[i] = Disk.B[i] = static_cast<float>(mixed * a);
        }
    }
}

// A dark ring just outside the disk: it vanishes on a dark panel and outlines the lit
// limb on a light one.
void AddOutline(Raster::TLinearImage& Disk, double Radius, double Width, double Grey,
                int Supersample) {
    const double centre = Disk.Width / 2.0, outer = Radius + Width;
    for (int y = 0; y < Disk.Height; ++y) {
        for (int x = 0; x < Disk.Width; ++x) {
            int inRing = 0;
            for (int sy = 0; sy < Supersample; ++sy) {
                for (int sx = 0; sx < Supersample; ++sx) {
                    const double dx = x + (sx + 0.5) / Supersample - centre;
                    const double dy = y + (sy + 0.5) / Supersample - centre;
                    const double r = std::sqrt(dx * dx + dy * dy);
                    if (r > Radius && r <= outer) ++inRing;
                }
            }
            const auto cover =
                static_cast<float>(inRing) / static_cast<float>(Supersample * Supersample);
            const int i = Disk.Index(x, y);
            Disk.R[i] += static_cast<float>(Grey) * cover;
            Disk.G[i] += static_cast<float>(Grey) * cover;
            Disk.B[i] += static_cast<float>(Grey) * cover;
            Disk.A[i] += cover;
        }
    }
}

Raster::TLinearImage IconDisk(const TMoonTexture& Texture, double PhaseAngle, int Size) {
    const double outline = 1.0 + (Size - 16) / 48.0;
    const double radius = Size / 2.0 - outline;
    // Fine enough that a crescent a tenth of a pixel wide still touches every limb pixel.
    const int supersample = std::max(8, 256 / Size);
    // Every size shows the phase of its picture; the sharpened limb keeps slivers visible.
    Raster::TLinearImage disk =
        RenderMoon(Texture, PhaseAngle, Size, radius, IconLook(radius), supersample);
    const std::vector<float> diskCover = disk.A;
    AddOutline(disk, radius, outline, Raster::ToLinear(0x20 / 255.0), supersample);
    SharpenLimb(disk, diskCover, radius, 1.5, PhaseAngle);
    return disk;
}

// Binary transparency (coverage of at least one half) and the nearest grey of the palette.
QImage SixteenColours(const Raster::TLinearImage& Disk) {
    QImage image(Disk.Width, Disk.Height, QImage::Format_Indexed8);
    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    for (int g : IconGreys) table.push_back(qRgb(g, g, g));
    image.setColorTable(table);
    for (int y = 0; y < Disk.Height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < Disk.Width; ++x) {
            const int i = Disk.Index(x, y);
            if (Disk.A[i] < 0.5f) {
                line[x] = 0;
                continue;
            }
            const int grey = Raster::ToByte(Raster::ToEncoded(Disk.R[i] / Disk.A[i]));
            int best = 0;
            for (int k = 1; k < static_cast<int>(IconGreys.size()); ++k) {
                if (std::abs(IconGreys[k] - grey) < std::abs(IconGreys[best] - grey)) best = k;
            }
            line[x] = static_cast<uchar>(best + 1);
        }
    }
    return image;
}

// One icon holder's set; sizes up to PaletteSize are 16-colour pictures.
void AddIconSet(const TMoonTexture& Texture, TResourceList& Out, const QString& Group,
                const QString& Name, double PhaseAngle, int PaletteSize) {
    for (int size : {16, 32, 48, 64}) {
        const Raster::TLinearImage disk = IconDisk(Texture, PhaseAngle, size);
        const QImage image =
            size <= PaletteSize ? SixteenColours(disk) : Raster::ToImage(disk, false);
        Out.Add(Group, QStringLiteral("%1-%2.png").arg(Name).arg(size), image);
    }
}

}  // namespace

void DrawTrayIcons(const TMoonTexture& Texture, TResourceList& Out) {
    for (const TPhasePicture& p : PhasePictures) {
        AddIconSet(Texture, Out,
                   QStringLiteral("Tray icons in slot order (16 colours at 16; 32, 48, 64)"),
                   QStringLiteral("TrayIcon%1").arg(p.Picture), p.PhaseAngle(), 16);
    }
}

void DrawDesignIcon(const TMoonTexture& Texture, TResourceList& Out) {
    AddIconSet(Texture, Out, QStringLiteral("Window and Traymoon icon (16 colours at 16 and 32)"),
               QStringLiteral("Traymoon"), DesignIconPhaseAngle, 32);
}

void DrawApplicationIcon(const TMoonTexture& Texture, TResourceList& Out) {
    for (int size : {256, 128, 64, 48, 32, 16}) {
        const double s = size / 256.0;
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);

        // A night-sky tile with a soft glow behind the Moon.
        QPainterPath tile;
        const double inset = 8 * s;
        tile.addRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), 44 * s,
                            44 * s);
        QLinearGradient sky(0, 0, 0, size);
        sky.setColorAt(0, QColor(0x1d, 0x2b, 0x4a));
        sky.setColorAt(1, QColor(0x0a, 0x10, 0x1f));
        painter.fillPath(tile, sky);
        QRadialGradient glow(QPointF(size * 0.5, size * 0.5), size * 0.46);
        glow.setColorAt(0, QColor(0x8f, 0xa8, 0xd8, 70));
        glow.setColorAt(1, QColor(0x8f, 0xa8, 0xd8, 0));
        painter.fillPath(tile, glow);
        if (size >= 48) {
            // Fixed stars, placed by hand clear of the disk (centre 128, radius 88).
            struct TStar {
                double X, Y, R;
            };
            constexpr TStar stars[] = {{198, 54, 3.2},  {228, 98, 2.0}, {222, 212, 2.4},
                                       {234, 152, 1.6}, {60, 220, 1.6}, {150, 25, 1.4}};
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xf0, 0xf4, 0xff, 210));
            for (const TStar& star : stars) {
                painter.drawEllipse(QPointF(star.X * s, star.Y * s), star.R * s, star.R * s);
            }
        }
        painter.setPen(QPen(QColor(0x5b, 0x6f, 0x99), std::max(1.0, 2.0 * s)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tile);

        TMoonLook look;
        look.Exposure = 1.5;
        look.Earthshine = 0.05;
        look.RimLevel = 0.04;
        look.RimWidth = 0.03;
        const int supersample = std::max(3, 512 / size);
        Raster::TLinearImage disk =
            RenderMoon(Texture, DesignIconPhaseAngle, size, 88 * s, look, supersample);
        // The night side lets the sky through, darkened: earthshine on a blue night.
        for (size_t i = 0; i < disk.A.size(); ++i) {
            if (disk.A[i] <= 0.f) continue;
            const float keep = 0.6f + 0.4f * std::min(1.f, disk.Lit[i] / disk.A[i]);
            disk.R[i] *= keep;
            disk.G[i] *= keep;
            disk.B[i] *= keep;
            disk.A[i] *= keep;
        }
        painter.drawImage(0, 0, Raster::ToImage(disk, false));
        painter.end();
        Out.Add(QStringLiteral("Application icon (desktop entry)"),
                QStringLiteral("AppIcon-%1.png").arg(size),
                icon.convertToFormat(QImage::Format_ARGB32), {}, true);
    }
}
