// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window's controls stand (client-area pixels), as far as the pictures need to
// know: the five picture buttons and the groups whose labels the background carries.

#include <QRect>
#include <QString>
#include <array>

struct TPictureButton {
    const char* Normal;  // resource name of the normal picture
    const char* Hover;   // resource name of the brighter hover picture
    const char* Caption;
    QRect Place;
};

inline const std::array<TPictureButton, 5> PictureButtons{{
    {"exitimg", "exitimg2", "EXIT", QRect(690, 16, 99, 16)},
    {"hideimg", "hideimg2", "MINIMIZE", QRect(690, 45, 99, 16)},
    {"saveimg", "saveimg2", "SAVE SETTINGS", QRect(690, 74, 99, 16)},
    {"changeimg", "changeimg2", "CHANGE START OF WEEK", QRect(690, 101, 98, 18)},
    {"Helpimg", "helpimg2", "HELP (on / off)", QRect(690, 130, 99, 16)},
}};

// Framed areas of the background. Every label above them is white except in the sun
// area, whose labels (sun rise, transit and set, 698,343 ... 698,419) are black.
inline const QRect CentreGroup(305, 1, 372, 447);  // time zone, date, calendar, map, read-out
inline const QRect ButtonGroup(680, 6, 118, 150);  // the picture buttons
inline const QRect MoonGroup(686, 162, 112, 169);  // moon rise ... moon distance, white labels
inline const QRect SunGroup(690, 337, 107, 102);   // sun rise ... sun set, black labels
