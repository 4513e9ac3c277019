// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icon sets from the compiled pictures. Linking selvane_assets registers the resources;
// no Q_INIT_RESOURCE call is needed.

#include <QIcon>
#include <QString>

namespace SelvaneAssets {

// The resource path of a picture by its name: ":/assets/<Name>.png".
QString PicturePath(const QString& Name);

// Every size of an icon set as one QIcon: ":/assets/<Name>-16.png", -32, -48, -64 (and
// -128, -256 where they exist, for AppIcon). Name is "TrayIcon1" ... "TrayIcon28",
// "Traymoon" or "AppIcon". An unknown name gives a null icon.
QIcon IconSet(const QString& Name);

}  // namespace SelvaneAssets
