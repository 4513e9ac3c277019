// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Natural Earth land polygons from a TopoJSON topology, in the map's pixel frame:
// X = longitude east + 180 and Y = 90 - latitude, so pixel column x covers [x, x + 1),
// the 0 deg meridian is the left edge of column 180 and the equator the top of row 90.

#include <QPolygonF>
#include <QString>
#include <vector>

struct TLandPolygon {
    std::vector<QPolygonF> Rings;  // the outer ring first, then its holes
};

// Reads objects.land of the topology. Rings that cross the antimeridian are unwrapped
// so that no step exceeds 180 deg of longitude (X may then leave 0..360) and holes are
// moved onto their outer ring; a ring that runs all the way round the globe (Antarctica)
// is closed along the south pole.
std::vector<TLandPolygon> ReadLand(const QString& Path);

// Land coverage 0..1 of each map pixel, Width x Height at one pixel per degree,
// drawn at Oversample x and box-filtered for smooth coastlines.
std::vector<float> LandCoverage(const std::vector<TLandPolygon>& Land, int Oversample);
