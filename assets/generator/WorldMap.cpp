// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorldMap.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Raster.h"

namespace {

using TArc = std::vector<QPointF>;  // longitude east, latitude; degrees

std::vector<TArc> DecodeArcs(const QJsonObject& Topology) {
    const QJsonObject transform = Topology[QStringLiteral("transform")].toObject();
    const QJsonArray scale = transform[QStringLiteral("scale")].toArray();
    const QJsonArray translate = transform[QStringLiteral("translate")].toArray();
    std::vector<TArc> arcs;
    for (const QJsonValue& arcValue : Topology[QStringLiteral("arcs")].toArray()) {
        TArc arc;
        // Quantized, delta-encoded positions.
        long long x = 0, y = 0;
        for (const QJsonValue& step : arcValue.toArray()) {
            const QJsonArray d = step.toArray();
            x += d[0].toInteger();
            y += d[1].toInteger();
            arc.emplace_back(
                static_cast<double>(x) * scale[0].toDouble() + translate[0].toDouble(),
                static_cast<double>(y) * scale[1].toDouble() + translate[1].toDouble());
        }
        arcs.push_back(std::move(arc));
    }
    return arcs;
}

// Joins arc indices into one ring; ~i is arc i reversed, and each arc after the first
// starts with the point the previous one ended on.
TArc JoinRing(const QJsonArray& Indices, const std::vector<TArc>& Arcs) {
    TArc ring;
    for (const QJsonValue& v : Indices) {
        const int index = v.toInt();
        TArc arc = Arcs.at(static_cast<size_t>(index >= 0 ? index : ~index));
        if (index < 0) std::reverse(arc.begin(), arc.end());
        ring.insert(ring.end(), arc.begin() + (ring.empty() ? 0 : 1), arc.end());
    }
    return ring;
}

QPolygonF ToMapFrame(const TArc& Ring) {
    QPolygonF polygon;
    double shift = 0;
    for (size_t i = 0; i < Ring.size(); ++i) {
        if (i > 0) {
            const double step = Ring[i].x() - Ring[i - 1].x();
            if (step > 180) shift -= 360;
            if (step < -180) shift += 360;
        }
        polygon << QPointF(Ring[i].x() + shift + 180.0, 90.0 - Ring[i].y());
    }
    if (!polygon.isEmpty() && std::abs(polygon.last().x() - polygon.first().x()) > 180) {
        polygon << QPointF(polygon.last().x(), 180.0) << QPointF(polygon.first().x(), 180.0);
    }
    return polygon;
}

// Each ring is unwrapped on its own, so a hole can come out a whole turn away from its
// outer ring (the Caspian Sea from Eurasia, whose ring starts at the antimeridian). Moves
// the hole by the multiple of 360 deg that puts its middle inside the outer ring's span.
void ShiftHoleOntoItsRing(const QPolygonF& Outer, QPolygonF& Hole) {
    const QRectF outer = Outer.boundingRect(), hole = Hole.boundingRect();
    const double turns = std::ceil((outer.left() - hole.center().x()) / 360.0);
    if (hole.center().x() + 360.0 * turns <= outer.right()) Hole.translate(360.0 * turns, 0);
}

}  // namespace

std::vector<TLandPolygon> ReadLand(const QString& Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) Raster::Fail(QStringLiteral("cannot read %1").arg(Path));
    const QJsonObject topology = QJsonDocument::fromJson(file.readAll()).object();
    const std::vector<TArc> arcs = DecodeArcs(topology);
    std::vector<TLandPolygon> land;
    const QJsonObject landObject =
        topology[QStringLiteral("objects")].toObject()[QStringLiteral("land")].toObject();
    for (const QJsonValue& geometry : landObject[QStringLiteral("geometries")].toArray()) {
        const QJsonObject g = geometry.toObject();
        QJsonArray polygons = g[QStringLiteral("arcs")].toArray();
        if (g[QStringLiteral("type")].toString() == QStringLiteral("Polygon")) {
            polygons = QJsonArray{polygons};
        }
        for (const QJsonValue& polygonValue : polygons) {
            TLandPolygon polygon;
            for (const QJsonValue& ring : polygonValue.toArray()) {
                polygon.Rings.push_back(ToMapFrame(JoinRing(ring.toArray(), arcs)));
                if (polygon.Rings.size() > 1) {
                    ShiftHoleOntoItsRing(polygon.Rings.front(), polygon.Rings.back());
                }
            }
            land.push_back(std::move(polygon));
        }
    }
    if (land.empty()) Raster::Fail(QStringLiteral("no land polygons in %1").arg(Path));
    return land;
}

std::vector<float> LandCoverage(const std::vector<TLandPolygon>& Land, int Oversample) {
    QImage mask(360 * Oversample, 180 * Oversample, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.scale(Oversample, Oversample);
    for (const TLandPolygon& polygon : Land) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);  // holes cut out of their outer ring
        for (const QPolygonF& ring : polygon.Rings) path.addPolygon(ring);
        // Rings unwrapped past the antimeridian are drawn once more on the other side.
        for (double shift : {-360.0, 0.0, 360.0}) painter.drawPath(path.translated(shift, 0));
    }
    painter.end();
    std::vector<float> coverage(360 * 180, 0.f);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            coverage[(y / Oversample) * 360 + x / Oversample] += line[x] / 255.f;
        }
    }
    for (float& c : coverage) c /= static_cast<float>(Oversample * Oversample);
    return coverage;
}
