// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Preview pages for judging the pictures by eye (assets/preview/): a contact sheet of
// every picture with enlargements of the small ones, and the window put together from
// its pictures with sample labels at their places.

#include "ResourceList.h"

QImage ContactSheet(const TResourceList& Assets);
QImage WindowPreview(const TResourceList& Assets);
