/*
 * Paints a rose from back to front with vector shapes: the stem and its leaves, five sepals made
 * with the same leaf routine, rings of petals from the outside in, then a spiral line over the
 * middle. Sizes are multiples of the bloom's radius, so the flower scales as a whole. Leaves and
 * petals are drawn in their own turned coordinates and put the painter's transform back
 * afterwards.
 */
#include "Rose.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr double Degrees = 3.141592653589793 / 180.0;

// The leaf is laid out along the x axis from `base` and then turned, and its gradient turns with
// it. Angles run clockwise because y points down: 200 points left and slightly up, -20 right and
// slightly up.
void DrawLeaf(QPainter &painter, QPointF base, double angle, double length)
{
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -length * 0.42, length * 0.75, -length * 0.3, length, 0);
    leaf.cubicTo(length * 0.75, length * 0.3, length * 0.3, length * 0.42, 0, 0);
    QLinearGradient green(QPointF(0, -length * 0.4), QPointF(0, length * 0.4));
    green.setColorAt(0.0, QColor(70, 150, 50));
    green.setColorAt(1.0, QColor(20, 80, 24));
    painter.setPen(QPen(QColor(10, 50, 14), length * 0.03));
    painter.setBrush(green);
    painter.drawPath(leaf);
    painter.setPen(QPen(QColor(150, 210, 120, 160), length * 0.025));
    painter.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.9, 0));
    painter.restore();
}

void DrawStem(QPainter &painter, QPointF bloom, double radius)
{
    QPainterPath stem;
    stem.moveTo(bloom + QPointF(0, radius * 0.6));
    stem.cubicTo(bloom + QPointF(-radius * 0.2, radius * 1.6),
                 bloom + QPointF(-radius * 0.9, radius * 2.2),
                 bloom + QPointF(-radius * 1.3, radius * 3.0));
    // Without this, drawPath would fill the area between the curve and its chord.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 96, 30), radius * 0.14, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem);
    DrawLeaf(painter, bloom + QPointF(-radius * 0.35, radius * 1.7), 200.0, radius * 1.2);
    DrawLeaf(painter, bloom + QPointF(-radius * 0.7, radius * 2.3), -20.0, radius * 1.1);
}

// One petal: a cupped shape opening away from the bloom's centre.
void DrawPetal(QPainter &painter, QPointF centre, double angle, double distance, double size,
               double shade)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    // This shift follows the rotation, so it moves the petal outwards along its own direction, not
    // to the right.
    painter.translate(distance, 0);
    QPainterPath petal;
    petal.moveTo(-size * 0.5, -size * 0.7);
    petal.cubicTo(size * 0.6, -size * 0.9, size * 1.0, -size * 0.2, size * 0.7, size * 0.5);
    petal.cubicTo(size * 0.3, size * 0.9, -size * 0.4, size * 0.8, -size * 0.5, size * 0.3);
    petal.closeSubpath();
    QRadialGradient red(QPointF(size * 0.5, 0), size * 1.2);
    red.setColorAt(0.0, QColor::fromRgbF(0.95 * shade, 0.18 * shade, 0.2 * shade));
    red.setColorAt(1.0, QColor::fromRgbF(0.42 * shade, 0.02, 0.05));
    painter.setPen(QPen(QColor(70, 0, 10), size * 0.05));
    painter.setBrush(red);
    painter.drawPath(petal);
    painter.restore();
}

} // namespace

void DrawRose(QPainter &painter, QPointF bloom, double radius)
{
    DrawStem(painter, bloom, radius);
    // Sepals behind the bloom.
    for (int sepal = 0; sepal < 5; ++sepal)
        DrawLeaf(painter, bloom, 40.0 + sepal * 72.0, radius * 1.05);
    // Outer petals first, then rings closer in, each turned against the last.
    const int rings = 4;
    // `t` runs 0, 0.25, 0.5, 0.75, so from the outer ring to the inner the distance shrinks from
    // 0.55 to 0.25 radii and the shade rises from 0.75 to 0.975. A shade below 1 keeps the colour
    // components in fromRgbF's range.
    for (int ring = 0; ring < rings; ++ring) {
        const double t = static_cast<double>(ring) / rings;
        const int petals = 5;
        for (int petal = 0; petal < petals; ++petal) {
            const double angle = petal * 360.0 / petals + ring * 37.0;
            DrawPetal(painter, bloom, angle, radius * (0.55 - 0.4 * t), radius * (0.62 - 0.3 * t),
                      0.75 + 0.3 * t);
        }
    }
    // The tight spiral of the heart.
    QPainterPath spiral;
    // Sixty steps of 14 degrees make 840 degrees, two and a third turns. Dividing by 66, not 60,
    // stops the line about 0.027 radii short of the centre.
    for (int step = 0; step <= 60; ++step) {
        const double a = step * 14.0 * Degrees;
        const double r = radius * 0.3 * (1.0 - step / 66.0);
        const QPointF point = bloom + QPointF(std::cos(a) * r, std::sin(a) * r * 0.85);
        if (step == 0)
            spiral.moveTo(point);
        else
            spiral.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(80, 0, 12), radius * 0.06, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(spiral);
}
