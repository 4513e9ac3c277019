// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program from the raw data and writes them as PNG files,
// together with the resource list and the preview pages:
//
//   selvane_assetgen <data dir> <assets dir> <preview dir>
//
// The output depends only on the data files and the installed DejaVu and Liberation fonts
// (the preview page uses Liberation Sans for its sample labels), so two
// runs write the same bytes.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ContactSheet.h"
#include "MapPictures.h"
#include "MoonIcons.h"
#include "MoonRenderer.h"
#include "PhasePictures.h"
#include "Raster.h"
#include "ResourceList.h"
#include "WindowPictures.h"
#include "WorldMap.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data dir> <assets dir> <preview dir>\n", argv[0]);
        return 2;
    }
    // Drawing text needs a platform plugin but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString assets = QString::fromLocal8Bit(argv[2]);
    const QString preview = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(preview);

    const TMoonTexture moon(data + QStringLiteral("/moon-texture-1024x512.png"));
    const std::vector<TLandPolygon> land = ReadLand(data + QStringLiteral("/land-110m.json"));

    TResourceList out(assets);
    DrawBackground(out);
    DrawPictureButtons(out);
    DrawPhasePictures(moon, out);
    DrawPrincipalPhaseIcons(moon, out);
    DrawTrayIcons(moon, out);
    DrawDesignIcon(moon, out);
    DrawWorldMap(land, out);
    DrawMapOverlays(out);
    DrawMarks(out);
    DrawVerticalWords(out);
    DrawApplicationIcon(moon, out);
    out.WriteQrc(assets + QStringLiteral("/assets.qrc"));

    Raster::SavePng(ContactSheet(out), preview + QStringLiteral("/contact-sheet.png"));
    Raster::SavePng(WindowPreview(out), preview + QStringLiteral("/window.png"));
    std::printf("wrote %zu pictures to %s\n", out.Assets().size(), argv[2]);
    return 0;
}
