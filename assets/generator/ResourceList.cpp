// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourceList.h"

#include <QFile>
#include <QTextStream>

#include "Raster.h"

void TResourceList::Add(const QString& Group, const QString& File, const QImage& Image,
                        const QStringList& Aliases, bool InResources) {
    Raster::SavePng(Image, Dir + QLatin1Char('/') + File);
    Items.push_back({File, Aliases, Group, Image, InResources});
}

void TResourceList::WriteQrc(const QString& Path) const {
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        Raster::Fail(QStringLiteral("cannot write %1").arg(Path));
    }
    QTextStream out(&file);
    out << "<!-- Written by assets/generator (scripts/make-assets); do not edit. -->\n"
        << "<RCC>\n  <qresource prefix=\"/assets\">\n";
    for (const TAsset& asset : Items) {
        if (!asset.InResources) continue;
        out << "    <file>" << asset.File << "</file>\n";
        for (const QString& alias : asset.Aliases) {
            out << "    <file alias=\"" << alias << "\">" << asset.File << "</file>\n";
        }
    }
    out << "  </qresource>\n</RCC>\n";
}
