// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetIcons.h"

#include <QFile>
#include <QImageReader>

namespace SelvaneAssets {

QString PicturePath(const QString& Name) { return QStringLiteral(":/assets/%1.png").arg(Name); }

QImage DecodePicture(const QString& Name) {
    // Every compiled picture is a PNG: naming the format spares the reader its guess.
    QImageReader Reader(PicturePath(Name), "png");
    return Reader.read();
}

QIcon IconSet(const QString& Name) {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = PicturePath(QStringLiteral("%1-%2").arg(Name).arg(size));
        if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
    }
    return icon;
}

}  // namespace SelvaneAssets
