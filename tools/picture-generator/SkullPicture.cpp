/*
 * Draws a small skull-and-crossbones picture from fixed coordinates in a 90 x 92 space. DrawSkull
 * paints the layers from back to front, with later ones covering the loose ends of earlier ones:
 * bones, skull, face, eye patch, scarf. It runs as the callback of RenderSupersampled, whose
 * painter is already scaled, so the drawing code never deals with the enlarged size.
 */
#include "SkullPicture.h"

#include "Supersampling.h"

#include <QLineF>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

const QColor BoneWhite(244, 240, 228);
const QColor BoneShade(170, 164, 150);
const QColor Outline(40, 36, 32);

// `along` and `across` are unit vectors, so widths hold at any slant: the shaft is 6 wide. The two
// points must differ, since the axis length is a divisor.
QPainterPath BonePath(QPointF from, QPointF to)
{
    const QLineF axis(from, to);
    const QPointF along = (to - from) / axis.length();
    const QPointF across(-along.y(), along.x());
    QPainterPath shaft;
    shaft.moveTo(from + across * 3.0);
    shaft.lineTo(to + across * 3.0);
    shaft.lineTo(to - across * 3.0);
    shaft.lineTo(from - across * 3.0);
    shaft.closeSubpath();
    QPainterPath bone = shaft;
    for (const QPointF end : {from, to}) {
        const QPointF outward = end == from ? -along : along;
        // Each end gets two overlapping circles, 3.6 to either side and pushed 1.5 outwards; with
        // radius 4.6 they reach 8.2 from the axis. Uniting them with the shaft leaves one outline,
        // so the pen draws no lines inside the bone.
        for (const double side : {3.6, -3.6}) {
            QPainterPath knob;
            knob.addEllipse(end + across * side + outward * 1.5, 4.6, 4.6);
            bone = bone.united(knob);
        }
    }
    return bone;
}

void DrawBone(QPainter &painter, QPointF from, QPointF to)
{
    const QPainterPath bone = BonePath(from, to);
    QLinearGradient shade(from + QPointF(0, -4), from + QPointF(0, 5));
    shade.setColorAt(0.0, BoneWhite);
    shade.setColorAt(1.0, BoneShade);
    painter.setPen(QPen(Outline, 1.1));
    painter.setBrush(shade);
    painter.drawPath(bone);
    // A highlight along the shaft gives it some roundness.
    const QPointF along = (to - from) / QLineF(from, to).length();
    // The knobs reach 3.1 units back along the shaft, so a line that starts 7 units in stays clear
    // of them.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from + along * 7 + QPointF(0, -1.5), to - along * 7 + QPointF(0, -1.5));
}

// The jaw's top corners at y = 44 lie inside the cranium, which spans x from about 19 to 71 there
// against the jaw's 21 to 69, so the union has no notch at the join. Both shapes are symmetric
// about x = 45.
QPainterPath SkullOutline()
{
    QPainterPath cranium;
    cranium.addEllipse(QPointF(45, 35), 27.5, 27.0);
    QPainterPath jaw;
    jaw.moveTo(21, 44);
    jaw.cubicTo(21, 54, 26, 58, 30, 61);
    jaw.lineTo(31, 70);
    jaw.cubicTo(38, 73.5, 52, 73.5, 59, 70);
    jaw.lineTo(60, 61);
    jaw.cubicTo(64, 58, 69, 54, 69, 44);
    jaw.closeSubpath();
    return cranium.united(jaw);
}

void DrawSkullBase(QPainter &painter)
{
    QRadialGradient light(QPointF(38, 26), 48);
    light.setColorAt(0.0, QColor(255, 255, 252));
    light.setColorAt(0.6, BoneWhite);
    light.setColorAt(1.0, QColor(150, 145, 135));
    painter.setPen(QPen(Outline, 1.2));
    painter.setBrush(light);
    painter.drawPath(SkullOutline());
    // Hollow temples and cheeks.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 114, 104, 120));
    painter.drawEllipse(QPointF(23.5, 50), 2.5, 6);
    painter.drawEllipse(QPointF(66.5, 50), 2.5, 6);
}

// Only the socket on the left is drawn; DrawEyePatch covers the place of the other.
void DrawFace(QPainter &painter)
{
    // The open eye socket, deep and dark.
    QRadialGradient socket(QPointF(33, 43), 9);
    socket.setColorAt(0.0, Qt::black);
    socket.setColorAt(0.75, QColor(20, 18, 16));
    socket.setColorAt(1.0, QColor(90, 84, 76));
    painter.setPen(Qt::NoPen);
    painter.setBrush(socket);
    painter.drawEllipse(QPointF(33, 43), 8.5, 7.5);
    // A faint glint far back in the socket.
    painter.setBrush(QColor(200, 40, 30));
    painter.drawEllipse(QPointF(34, 44), 1.3, 1.3);

    QPainterPath nose;
    nose.moveTo(45, 48);
    nose.cubicTo(43, 51, 41, 54, 42, 56.5);
    nose.lineTo(45, 55);
    nose.lineTo(48, 56.5);
    nose.cubicTo(49, 54, 47, 51, 45, 48);
    painter.setBrush(QColor(15, 12, 10));
    painter.drawPath(nose);

    // Two rows of teeth with dark gaps.
    painter.setBrush(QColor(250, 247, 238));
    painter.setPen(QPen(Outline, 0.9));
    painter.drawRoundedRect(QRectF(32, 60, 26, 11), 3, 3);
    painter.setPen(QPen(QColor(60, 54, 48), 0.8));
    painter.drawLine(QPointF(32.5, 65.5), QPointF(57.5, 65.5));
    // Gaps fall at 35.5, 39.1 and so on to 53.5; the limit of 57 keeps out a seventh at 57.1,
    // right against the rounded edge at 58.
    for (double x = 35.5; x < 57; x += 3.6)
        painter.drawLine(QPointF(x, 60.5), QPointF(x, 70.5));
}

void DrawEyePatch(QPainter &painter)
{
    // The strap runs from the patch up across the forehead, under the scarf.
    painter.setPen(QPen(QColor(18, 18, 18), 2.4, Qt::SolidLine, Qt::FlatCap));
    // The straps come before the patch, which hides their inner ends; the scarf, drawn later,
    // covers the outer end of the left one.
    painter.drawLine(QPointF(52, 38), QPointF(24, 27));
    painter.drawLine(QPointF(64, 40), QPointF(71.5, 38));
    QRadialGradient sheen(QPointF(54, 39), 11);
    sheen.setColorAt(0.0, QColor(70, 70, 74));
    sheen.setColorAt(0.5, QColor(22, 22, 24));
    sheen.setColorAt(1.0, QColor(8, 8, 8));
    painter.setPen(QPen(QColor(0, 0, 0), 1.0));
    painter.setBrush(sheen);
    QPainterPath patch;
    patch.moveTo(47, 38);
    patch.cubicTo(49, 34, 64, 33, 67, 39);
    patch.cubicTo(68, 45, 61, 52, 56, 52);
    patch.cubicTo(50, 52, 46, 45, 47, 38);
    painter.drawPath(patch);
}

QPainterPath ScarfPath()
{
    QPainterPath scarf;
    scarf.moveTo(16.5, 37);
    scarf.cubicTo(14, 14, 32, 3.5, 46, 4);
    scarf.cubicTo(62, 4.5, 76, 14, 74.5, 35);
    scarf.cubicTo(66, 27, 56, 25, 45, 25.5);
    scarf.cubicTo(34, 26, 24, 29, 16.5, 37);
    scarf.closeSubpath();
    return scarf;
}

// The tails go first so that the scarf and the knot cover the place where they join.
void DrawScarf(QPainter &painter)
{
    const QColor dark(34, 4, 7);
    const QColor mid(78, 10, 15);
    // The knot's two tails hang behind the head on the right.
    painter.setPen(QPen(QColor(25, 3, 5), 1.0));
    painter.setBrush(dark);
    QPainterPath tails;
    tails.moveTo(72, 30);
    tails.cubicTo(80, 36, 84, 44, 87, 53);
    tails.lineTo(82, 52);
    tails.cubicTo(80, 46, 77, 41, 74, 38);
    tails.cubicTo(76, 45, 77, 52, 76, 58);
    tails.lineTo(71.5, 55);
    tails.cubicTo(72, 48, 71, 42, 70, 36);
    tails.closeSubpath();
    painter.drawPath(tails);

    const QPainterPath scarf = ScarfPath();
    QRadialGradient cloth(QPointF(36, 12), 40);
    cloth.setColorAt(0.0, QColor(122, 20, 26));
    cloth.setColorAt(0.5, mid);
    cloth.setColorAt(1.0, dark);
    painter.setBrush(cloth);
    painter.drawPath(scarf);

    painter.save();
    // The dot grid spans x from 14 to 80.5, wider than the scarf, so the clip trims it. Odd rows
    // shift by half the spacing of 7.
    painter.setClipPath(scarf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 215, 200));
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 10; ++column) {
            const double x = 14 + column * 7.0 + (row % 2) * 3.5;
            const double y = 6 + row * 5.5;
            painter.drawEllipse(QPointF(x, y), 1.1, 1.1);
        }
    }
    // Folds.
    painter.setPen(QPen(QColor(40, 4, 6, 170), 1.1));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, hence the
    // factor 16.
    painter.drawArc(QRectF(22, 13, 40, 30), 30 * 16, 120 * 16);
    painter.drawArc(QRectF(30, 18, 36, 22), 20 * 16, 90 * 16);
    // Restoring drops the clip, which would otherwise cut off the knot where it sticks out past
    // the scarf.
    painter.restore();

    // The knot.
    painter.setPen(QPen(QColor(25, 3, 5), 1.0));
    painter.setBrush(mid);
    painter.drawEllipse(QPointF(73, 32), 4.2, 3.6);
}

void DrawSkull(QPainter &painter)
{
    // The supersampled image starts transparent and the final RGB888 format has no alpha, so black
    // has to cover the full area.
    painter.fillRect(QRectF(0, 0, 90, 92), Qt::black);
    DrawBone(painter, QPointF(11, 60), QPointF(79, 84));
    DrawBone(painter, QPointF(79, 60), QPointF(11, 84));
    DrawSkullBase(painter);
    DrawFace(painter);
    DrawEyePatch(painter);
    DrawScarf(painter);
}

} // namespace

QImage DrawSkullPicture()
{
    QImage picture = RenderSupersampled(QSize(90, 92), 4, DrawSkull);
    return picture.convertToFormat(QImage::Format_RGB888);
}
