// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt writes palette pictures with 8 bits per pixel; the 16-colour icons are stored as true
// 4-bit palette PNGs (colour type 3, bit depth 4), with the transparent entry in tRNS.

#include <QByteArray>
#include <QImage>

// Image must be Format_Indexed8 with at most 16 colours.
QByteArray EncodeFourBitPng(const QImage& Image);
