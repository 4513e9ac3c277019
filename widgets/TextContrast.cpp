// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextContrast.h"

#include <algorithm>
#include <cmath>

namespace TextContrast {

namespace {

// WCAG 2.x: the sRGB transfer function undone per channel.
double Linear(int Channel) {
    const double C = Channel / 255.0;
    return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& From, const QColor& To, double T) {
    const auto Channel = [T](int A, int B) {
        return static_cast<int>(std::lround(A + (B - A) * T));
    };
    return QColor(Channel(From.red(), To.red()), Channel(From.green(), To.green()),
                  Channel(From.blue(), To.blue()));
}

// Steps from the text's own colour to black or white.
constexpr int MixSteps = 64;

}  // namespace

double Luminance(const QColor& Color) {
    const QColor Rgb = Color.toRgb();
    return 0.2126 * Linear(Rgb.red()) + 0.7152 * Linear(Rgb.green()) + 0.0722 * Linear(Rgb.blue());
}

double Ratio(const QColor& A, const QColor& B) {
    const double La = Luminance(A);
    const double Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

bool IsDark(const QPalette& Palette) {
    return Luminance(Palette.color(QPalette::Base)) < Luminance(Palette.color(QPalette::Text));
}

QColor Readable(const QColor& Text, const QColor& Background, double Wanted) {
    if (Ratio(Text, Background) >= Wanted) return Text;
    const QColor White(255, 255, 255);
    const QColor Black(0, 0, 0);
    const bool TowardsWhite = Ratio(White, Background) >= Ratio(Black, Background);
    const QColor Target = TowardsWhite ? White : Black;
    const double Back = Luminance(Background);
    // The first step that lies on the far side of the background and reads well; a text
    // darker than a dark background first gets lighter than it.
    for (int Step = 1; Step < MixSteps; ++Step) {
        const QColor Candidate = Mix(Text, Target, static_cast<double>(Step) / MixSteps);
        const bool FarSide =
            TowardsWhite ? Luminance(Candidate) > Back : Luminance(Candidate) < Back;
        if (FarSide && Ratio(Candidate, Background) >= Wanted) return Candidate;
    }
    return Target;
}

}  // namespace TextContrast
