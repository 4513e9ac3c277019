// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the main window: the 800 x 480 background with the darker drawings of
// the five picture buttons, the buttons' normal and hover pictures, the two small marks
// before the phase percent and the distance, and the vertical words Latitude and
// Longitude beside the coordinate lists.

#include "ResourceList.h"

void DrawBackground(TResourceList& Out);
void DrawPictureButtons(TResourceList& Out);
void DrawMarks(TResourceList& Out);
void DrawVerticalWords(TResourceList& Out);
