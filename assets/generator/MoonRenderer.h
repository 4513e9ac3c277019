// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Moon's near side in orthographic view, shaded from an equirectangular albedo map.
//
// Viewer frame: x right, y up, z towards the viewer, north up, lunar east on the right.
// For the phase angle theta (0 new, 90 first quarter, 180 full, 270 last quarter) the
// Sun lies in the direction (sin theta, 0, -cos theta), so the lit side is on the right
// while waxing and on the left while waning. Shading is Lommel-Seeliger blended with
// Lambert, which keeps the full moon evenly bright to the limb.

#include <QString>
#include <vector>

#include "Raster.h"

class TMoonTexture {
public:
    // Reads the map and turns it into linear albedo scaled so its 99.5th percentile is 1.
    explicit TMoonTexture(const QString& Path);

    // Bilinear sample, wrapping in longitude. Degrees; longitude east-positive.
    float Albedo(double LongitudeDeg, double LatitudeDeg) const;

private:
    int Width = 0, Height = 0;
    std::vector<float> Texels;
};

struct TMoonLook {
    double Exposure = 0.95;
    double Earthshine = 0.004;  // share of the albedo shown on the night side
    double RimLevel = 0.0;      // linear brightness of a faint ring on the night-side limb
    double RimWidth = 0.035;    // of the radius
    double NightFloor = 0.0;    // linear brightness added to the whole night side
};

// Renders a disk of Radius pixels centred in a Size x Size picture, with Supersample^2
// samples per pixel. The result is premultiplied: alpha is the disk's coverage.
Raster::TLinearImage RenderMoon(const TMoonTexture& Texture, double PhaseAngleDeg, int Size,
                                double Radius, const TMoonLook& Look, int Supersample);
