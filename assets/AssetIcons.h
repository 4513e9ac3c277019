// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icon sets from the compiled pictures. Linking selvane_assets registers the resources;
// no Q_INIT_RESOURCE call is needed.

#include <QIcon>
#include <QImage>
#include <QString>

namespace SelvaneAssets {

// The resource path of a picture by its name: ":/assets/<Name>.png".
QString PicturePath(const QString& Name);

// The picture Name decoded, as QPixmap(PicturePath(Name)) would read it but without Qt's
// pixmap cache: a picture let go is gone from memory, and this may run on any thread. An
// unknown name gives a null image.
QImage DecodePicture(const QString& Name);

// Every size of an icon set as one QIcon: ":/assets/<Name>-16.png", -32, -48, -64 (and
// -128, -256 where they exist, for AppIcon). Name is "TrayIcon1" ... "TrayIcon28",
// "Traymoon" or "AppIcon". An unknown name gives a null icon. The pictures are decoded when
// the icon is first drawn or asked for its sizes.
QIcon IconSet(const QString& Name);

}  // namespace SelvaneAssets
