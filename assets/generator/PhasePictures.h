// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 28 phase pictures (300 x 300) and the four 30 x 30 principal-phase icons.

#include "MoonRenderer.h"
#include "ResourceList.h"

void DrawPhasePictures(const TMoonTexture& Texture, TResourceList& Out);
void DrawPrincipalPhaseIcons(const TMoonTexture& Texture, TResourceList& Out);
