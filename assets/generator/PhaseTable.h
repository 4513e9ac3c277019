// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 28 phase pictures along the lunar cycle and the phase each one shows.
//
// The window's slot table gives every picture one or two slots, and the age
// classification gives each slot a range of AgeValue (0 new moon ... 10000 full moon,
// about 677 a day). A picture shows the middle of its range: the elongation of the Moon
// from the Sun is 180 deg x value / 10000, on the right while waxing and on the left
// while waning. Slots 13, 18 and 20 are never a day's slot: the animation only passes
// through them. Image14 holds slots 18 and 19 and shows slot 19's range; Image11 (slot 13)
// and Image15 (slot 20) hold theirs alone and show the middle between the phases of the
// pictures on either side.

#include <array>

struct TPhasePicture {
    int Picture;  // k of Image<k> and TrayIcon<k>
    int FirstSlot, LastSlot;
    double Low, High;  // AgeValue range shown
    bool Waxing;

    double Elongation() const { return 180.0 * (Low + High) / 2.0 / 10000.0; }
    // 0 new, 90 first quarter, 180 full, 270 last quarter.
    double PhaseAngle() const { return Waxing ? Elongation() : 360.0 - Elongation(); }
};

// In slot order. New moon and full moon serve both directions; their ranges are
// symmetric about the turning point, so their middle is the turning point itself.
inline constexpr std::array<TPhasePicture, 28> PhasePictures{{
    {24, 1, 1, 0, 0, true},
    {25, 2, 2, 350, 499, true},
    {1, 3, 3, 500, 791, true},
    {2, 4, 4, 792, 1583, true},
    {3, 5, 5, 1584, 2375, true},
    {4, 6, 6, 2376, 3167, true},
    {5, 7, 7, 3168, 3959, true},
    {6, 8, 8, 3960, 4751, true},
    {7, 9, 9, 4752, 5543, true},
    {8, 10, 10, 5544, 6335, true},
    {9, 11, 11, 6336, 7127, true},
    {10, 12, 12, 7128, 7919, true},
    {11, 13, 13, 7523.5, 8607, true},
    {12, 14, 15, 7920, 9294, true},
    {13, 16, 17, 10000, 10000, true},
    {14, 18, 19, 8712, 9294, false},
    {15, 20, 20, 8315.5, 9003, false},
    {16, 21, 21, 7920, 8711, false},
    {17, 22, 22, 7128, 7919, false},
    {18, 23, 23, 6336, 7127, false},
    {19, 24, 24, 5544, 6335, false},
    {27, 25, 25, 4752, 5543, false},
    {20, 26, 26, 3960, 4751, false},
    {21, 27, 27, 3168, 3959, false},
    {22, 28, 28, 2376, 3167, false},
    {23, 29, 29, 1584, 2375, false},
    {26, 30, 30, 792, 1583, false},
    {28, 31, 31, 350, 791, false},
}};

// The window and tray design icon: a waning crescent lit on the left.
inline constexpr double DesignIconPhaseAngle = 360.0 - 60.0;
