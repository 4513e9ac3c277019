// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contrast of text against its background as WCAG 2.x measures it: the ratio of the
// relative luminances (L1 + 0.05) / (L2 + 0.05), from 1:1 to 21:1. Body text wants 4.5:1.

#include <QColor>
#include <QPalette>

namespace TextContrast {

// The least ratio that body text should have against its background.
inline constexpr double MinimumRatio = 4.5;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(const QColor& Color);
// The contrast ratio of two colours, in either order: 1 to 21.
double Ratio(const QColor& A, const QColor& B);
// Whether a palette sets light text on a dark base (a dark colour scheme).
bool IsDark(const QPalette& Palette);
// Text unchanged when it already has Wanted against Background; otherwise the same colour
// moved towards white (on a dark background) or black (on a light one) just far enough to
// reach it. Black or white reach 4.5:1 on every background (at least 4.58:1); a higher
// Wanted that neither reaches gives the better of the two.
QColor Readable(const QColor& Text, const QColor& Background, double Wanted = MinimumRatio);

}  // namespace TextContrast
