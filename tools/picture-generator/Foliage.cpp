/*
 * Builds plants out of many small filled leaf outlines, each with a random tint and turn.
 * DrawLeafClump scatters leaves over a flattened disc, while DrawFern walks along a bending stem
 * and hangs a pair of leaflets on each step. Both take colours from LeafColour and outlines from
 * LeafShape, and all variation comes from the caller's Random, so adding or reordering a draw
 * shifts the values that later leaves receive.
 */
#include "Foliage.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Degrees = 3.141592653589793 / 180.0;

// Haze acts twice: it lowers the saturation, by half at 1, and then blends the result linearly
// towards a fixed blue-grey. A brightness of 0.5 gives a value of 0.08 + 0.36 = 0.44, and the
// clamp keeps the value valid for fromHsvF.
QColor LeafColour(double brightness, double haze, Random &random)
{
    const double hue = random.Uniform(72.0, 118.0) / 360.0;
    const double saturation = random.Uniform(0.55, 0.9) * (1.0 - 0.5 * haze);
    const double value = std::clamp(0.08 + 0.72 * brightness, 0.0, 1.0);
    QColor colour = QColor::fromHsvF(hue, saturation, value);
    if (haze > 0.0) {
        const QColor distance(70, 96, 92);
        colour = QColor::fromRgbF(colour.redF() + (distance.redF() - colour.redF()) * haze,
                                  colour.greenF() + (distance.greenF() - colour.greenF()) * haze,
                                  colour.blueF() + (distance.blueF() - colour.blueF()) * haze);
    }
    return colour;
}

// The stalk end sits at the origin and the tip on positive x, so callers translate and rotate the
// painter to place a leaf.
QPainterPath LeafShape(double length, double width)
{
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -width, length * 0.7, -width, length, 0);
    leaf.cubicTo(length * 0.7, width, length * 0.3, width, 0, 0);
    return leaf;
}

} // namespace

void DrawLeafClump(QPainter &painter, QPointF centre, double radius, double light, double haze,
                   Random &random)
{
    painter.setPen(Qt::NoPen);
    // The count grows with the area, which keeps the density even: a radius of 10 gives 22 + 6 =
    // 28 leaves.
    const int count = static_cast<int>(radius * radius * 0.22) + 6;
    for (int leaf = 0; leaf < count; ++leaf) {
        const double angle = random.Uniform(0.0, 360.0) * Degrees;
        // The square root spreads leaves evenly over the disc; without it they would crowd the
        // centre.
        const double distance = radius * std::sqrt(random.Uniform());
        const QPointF offset(std::cos(angle) * distance, std::sin(angle) * distance * 0.8);
        // The upper left of a clump faces the light, its lower right is in its own shade.
        const double facing = (-0.55 * offset.x() - 0.83 * offset.y()) / radius;
        // Later leaves lie on the clump's surface and catch more light.
        const double surface = static_cast<double>(leaf) / count;
        // With surface 0, a leaf at the very top has facing 0.66 and gets about 0.6 of the light,
        // while one at the very bottom would get 0.001 and is lifted to 0.05.
        const double brightness =
            light * std::clamp(0.3 + 0.45 * facing + 0.35 * surface, 0.05, 1.0);
        painter.setBrush(LeafColour(brightness, haze, random));
        painter.save();
        painter.translate(centre + offset);
        painter.rotate(random.Uniform(-180.0, 180.0));
        const double length = random.Uniform(3.0, 7.5) * (1.0 - 0.4 * haze);
        painter.drawPath(LeafShape(length, length * random.Uniform(0.22, 0.36)));
        painter.restore();
    }
}

void DrawFern(QPainter &painter, QPointF base, double angle, double length, double bend,
              double light, Random &random)
{
    const int segments = 22;
    QPointF point = base;
    double heading = angle;
    const double step = length / segments;
    painter.setPen(QPen(QColor::fromHsvF(0.25, 0.7, 0.25 * light + 0.1), 1.2));
    for (int segment = 0; segment < segments; ++segment) {
        // t stops at 21/22, so the last leaflets still have some length.
        const double t = static_cast<double>(segment) / segments;
        const QPointF next =
            point + QPointF(std::cos(heading * Degrees), std::sin(heading * Degrees)) * step;
        painter.setPen(
            QPen(QColor::fromHsvF(0.24, 0.75, 0.2 + 0.3 * light), 1.4 * (1.0 - t) + 0.4));
        painter.drawLine(point, next);
        // Leaflets on both sides, shorter towards the tip.
        const double leaflet =
            length * 0.22 * std::sin((t * 0.85 + 0.15) * 3.14159) * (1.0 - 0.5 * t);
        // Leaflets are filled without an outline, so the stem's pen has to be set again on each
        // pass.
        painter.setPen(Qt::NoPen);
        for (const double side : {-1.0, 1.0}) {
            const double brightness = light * (side < 0 ? 0.95 : 0.7) * random.Uniform(0.8, 1.1);
            painter.setBrush(LeafColour(brightness, 0.0, random));
            painter.save();
            painter.translate(next);
            painter.rotate(heading + side * 62.0 + random.Uniform(-6.0, 6.0));
            painter.drawPath(LeafShape(leaflet, leaflet * 0.18 + 0.6));
            painter.restore();
        }
        point = next;
        heading += bend / segments;
    }
}
