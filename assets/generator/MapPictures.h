// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world map of the location picker (360 x 180, one pixel per degree) and the small
// pictures that lie on it: the location marker, the four arrow bars and the four
// cross-hair lines.

#include "ResourceList.h"
#include "WorldMap.h"

void DrawWorldMap(const std::vector<TLandPolygon>& Land, TResourceList& Out);
void DrawMapOverlays(TResourceList& Out);
