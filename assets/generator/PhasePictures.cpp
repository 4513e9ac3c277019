// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhasePictures.h"

#include <QPainter>

#include "PhaseTable.h"

namespace {

constexpr int PictureSize = 300;
constexpr double PictureRadius = 146;

// Image25 stands 3 pixels lower in the window than the other pictures and Image28
// 3 pixels higher; their disks are drawn that much higher and lower so the Moon stays
// in one place while the animation steps through them.
int VerticalShift(int Picture) {
    if (Picture == 25) return -3;
    if (Picture == 28) return 3;
    return 0;
}

TMoonLook PictureLook(const TPhasePicture& P) {
    TMoonLook look;
    look.Exposure = 1.15;  // the brightest highlands just short of white at full moon
    if (P.FirstSlot == 1) {
        // The new moon: only earthshine and a faint ring show where the disk is.
        look.RimLevel = 0.006;
        look.RimWidth = 0.02;
    }
    return look;
}

}  // namespace

void DrawPhasePictures(const TMoonTexture& Texture, TResourceList& Out) {
    for (const TPhasePicture& p : PhasePictures) {
        const Raster::TLinearImage disk =
            RenderMoon(Texture, p.PhaseAngle(), PictureSize, PictureRadius, PictureLook(p), 3);
        QImage picture(PictureSize, PictureSize, QImage::Format_RGB888);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.drawImage(0, VerticalShift(p.Picture), Raster::ToImage(disk, true));
        painter.end();
        Out.Add(QStringLiteral("Phase pictures (300 x 300, 24-bit)"),
                QStringLiteral("Image%1.png").arg(p.Picture), picture);
    }
}

void DrawPrincipalPhaseIcons(const TMoonTexture& Texture, TResourceList& Out) {
    struct TIcon {
        const char* Name;
        double PhaseAngle;
    };
    constexpr TIcon icons[] = {{"newimg", 0}, {"firstimg", 90}, {"fullimg", 180}, {"lastimg", 270}};
    for (const TIcon& icon : icons) {
        TMoonLook look;
        look.Exposure = 1.15;
        look.Earthshine = 0.0;
        look.NightFloor = 0.004;
        look.RimLevel = 0.05;
        look.RimWidth = 0.09;
        const Raster::TLinearImage disk = RenderMoon(Texture, icon.PhaseAngle, 30, 14.2, look, 6);
        Out.Add(QStringLiteral("Principal-phase icons (30 x 30)"),
                QString::fromLatin1(icon.Name) + QStringLiteral(".png"),
                Raster::ToImage(disk, false));
    }
}
