// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notification-area icons and the desktop icon.
//
// Every tray icon holder TrayIcon<k> shows the phase of Image<k> as a set: a 16 x 16,
// 16-colour picture (transparent surround, 15 greys) and 32, 48 and 64-pixel full-colour
// variants. The design icon Traymoon, also the window icon, is a waning crescent lit on
// the left, 32 x 32 in 16 colours, with its 16, 48 and 64-pixel companions.

#include "MoonRenderer.h"
#include "ResourceList.h"

void DrawTrayIcons(const TMoonTexture& Texture, TResourceList& Out);
void DrawDesignIcon(const TMoonTexture& Texture, TResourceList& Out);
void DrawApplicationIcon(const TMoonTexture& Texture, TResourceList& Out);
