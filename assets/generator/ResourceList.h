// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the generator writes, in the order they were made: the resource file
// and the contact sheet are built from this list.

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

struct TAsset {
    QString File;         // under assets/
    QStringList Aliases;  // further resource names for the same picture
    QString Group;        // heading on the contact sheet
    QImage Image;
    bool InResources = true;
};

class TResourceList {
public:
    explicit TResourceList(QString OutputDir) : Dir(std::move(OutputDir)) {}

    // Saves the picture as assets/<File> and records it.
    void Add(const QString& Group, const QString& File, const QImage& Image,
             const QStringList& Aliases = {}, bool InResources = true);

    // Writes assets/assets.qrc: every picture under the prefix /assets, by its file name
    // and its aliases.
    void WriteQrc(const QString& Path) const;

    const std::vector<TAsset>& Assets() const { return Items; }

private:
    QString Dir;
    std::vector<TAsset> Items;
};
