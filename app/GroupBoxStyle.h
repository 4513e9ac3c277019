// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fusion draws a group box's frame from a picture it reads through a reader left to guess
// the format, which loads every image-format plugin installed to ask it: the first group box
// drawn costs a few milliseconds before the first frame, more on a desktop with many plugins.
// Under Fusion, Box is given a style that is Fusion in all but that read: the same picture,
// read as the PNG it is. Under any other style Box keeps the application's.

class QGroupBox;

void UseGroupBoxStyle(QGroupBox* Box);
