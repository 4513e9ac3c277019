// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetIcons.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace SelvaneAssets {

QString PicturePath(const QString& Name) { return QStringLiteral(":/assets/%1.png").arg(Name); }

QImage DecodePicture(const QString& Name) {
    // Every compiled picture is a PNG: Qt's own reader of the format reads it. A reader
    // left to guess would first load every image-format plugin installed to ask it.
    QImageReader Reader(PicturePath(Name), "png");
    Reader.setAutoDetectImageFormat(false);
    return Reader.read();
}

QIcon IconSet(const QString& Name) {
    // Each size decoded as DecodePicture does: QIcon::addFile reads its files at once too,
    // but through a reader that guesses.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString picture = QStringLiteral("%1-%2").arg(Name).arg(size);
        if (QFile::exists(PicturePath(picture)))
            icon.addPixmap(QPixmap::fromImage(DecodePicture(picture)));
    }
    return icon;
}

}  // namespace SelvaneAssets
