/*
 * Paints a head-and-shoulders portrait from gradients, paths and random strokes in a fixed layout
 * that DrawPortrait scales to the frame's height. The parts are painted from back to front, and
 * later ones hide the rough edges of earlier ones: the face covers the top of the neck and the
 * inner halves of the ears, and the hair covers the top of the face. The helpers share the
 * painter's transform and clip, and each sets the pen and brush it needs. Hair and brows also draw
 * from one random generator, so their order affects the strokes.
 */
#include "Portrait.h"

#include "Noise.h"
#include "Random.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// The portrait is laid out on a 100 x 120 area.
constexpr double LayoutWidth = 100.0;
constexpr double LayoutHeight = 120.0;

const QColor SkinLight(236, 196, 162);
const QColor Skin(206, 156, 120);
const QColor SkinShadow(140, 92, 66);
const QColor HairDark(22, 16, 14);
const QColor HairLight(74, 56, 44);

// The gradient reaches 90 units from its centre, and beyond that its last colour continues. A
// frame wider than the layout therefore gets plain dark edges: the point (125, 120) is about 117
// units away.
void DrawBackground(QPainter &painter, const QRectF &area)
{
    QRadialGradient studio(QPointF(40, 40), 90);
    studio.setColorAt(0.0, QColor(150, 170, 190));
    studio.setColorAt(0.6, QColor(84, 100, 122));
    studio.setColorAt(1.0, QColor(34, 40, 54));
    painter.fillRect(area, studio);
}

// The jacket runs from x = -10 to 110 and down to y = 124, past the layout on three sides, so that
// no gap shows at the bottom edge; the frame's clip cuts off the rest.
void DrawShoulders(QPainter &painter)
{
    QPainterPath jacket;
    jacket.moveTo(-10, 124);
    jacket.cubicTo(-6, 100, 14, 92, 36, 88);
    jacket.lineTo(64, 88);
    jacket.cubicTo(86, 92, 106, 100, 110, 124);
    jacket.closeSubpath();
    QLinearGradient cloth(QPointF(0, 90), QPointF(100, 120));
    cloth.setColorAt(0.0, QColor(60, 62, 72));
    cloth.setColorAt(0.5, QColor(34, 36, 44));
    cloth.setColorAt(1.0, QColor(16, 16, 22));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloth);
    painter.drawPath(jacket);
    QRadialGradient shoulder(QPointF(14, 100), 22);
    shoulder.setColorAt(0.0, QColor(120, 124, 140, 110));
    shoulder.setColorAt(1.0, QColor(120, 124, 140, 0));
    painter.setBrush(shoulder);
    // The same path is filled a second time, now with a translucent glow, so the light on the
    // shoulder cannot spill over the jacket's outline.
    painter.drawPath(jacket);
    // The shirt's open collar in a V below the neck.
    QPainterPath shirt;
    shirt.moveTo(38, 86);
    shirt.lineTo(50, 110);
    shirt.lineTo(62, 86);
    shirt.closeSubpath();
    QLinearGradient white(QPointF(40, 86), QPointF(60, 108));
    white.setColorAt(0.0, QColor(246, 246, 244));
    white.setColorAt(1.0, QColor(186, 190, 196));
    painter.setBrush(white);
    painter.drawPath(shirt);
    // Lapels.
    painter.setBrush(QColor(26, 28, 34));
    QPainterPath lapels;
    // The two lapels are subpaths of one path, mirrored about x = 50: 34 pairs with 66, and 47
    // with 53. Move a point on one side and its partner has to move too.
    lapels.moveTo(34, 89);
    lapels.lineTo(47, 112);
    lapels.lineTo(40, 120);
    lapels.lineTo(28, 92);
    lapels.closeSubpath();
    lapels.moveTo(66, 89);
    lapels.lineTo(53, 112);
    lapels.lineTo(60, 120);
    lapels.lineTo(72, 92);
    lapels.closeSubpath();
    painter.drawPath(lapels);
}

void DrawNeck(QPainter &painter)
{
    QPainterPath neck;
    // The neck starts at y = 70, well above the chin at 82, so the face painted later overlaps it
    // without a gap. Its lower point at y = 102 lies over the shirt and leaves the V of the collar
    // visible below.
    neck.moveTo(37, 70);
    neck.lineTo(63, 70);
    neck.cubicTo(63, 78, 64, 84, 67, 89);
    neck.lineTo(50, 102);
    neck.lineTo(33, 89);
    neck.cubicTo(36, 84, 37, 78, 37, 70);
    // Lit from the left like the face, darker towards the right.
    QLinearGradient shade(QPointF(36, 0), QPointF(66, 0));
    shade.setColorAt(0.0, Skin);
    shade.setColorAt(0.6, QColor(178, 126, 94));
    shade.setColorAt(1.0, SkinShadow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(neck);
    // The jaw's shadow falls on the neck.
    painter.save();
    // The shadow's ellipse spans x = 32 to 72, wider than the neck, so without the clip it would
    // darken the background and jacket too.
    painter.setClipPath(neck);
    QRadialGradient jawShadow(QPointF(52, 76), 16);
    jawShadow.setColorAt(0.0, QColor(90, 54, 38, 200));
    jawShadow.setColorAt(1.0, QColor(90, 54, 38, 0));
    painter.setBrush(jawShadow);
    painter.drawEllipse(QPointF(52, 77), 20, 10);
    painter.restore();
}

// Traces the head clockwise from the top of the forehead at (50, 21) to the chin at (50, 82) and
// back, symmetric about x = 50 and widest at 27.5 and 72.5. The fill, the clip and the jaw's edge
// all use this outline, so a change here moves them together.
QPainterPath FaceOutline()
{
    QPainterPath face;
    face.moveTo(50, 21);
    face.cubicTo(63, 21, 72.5, 31, 72.5, 45);
    face.cubicTo(72.5, 56, 71, 64, 66, 72);
    face.cubicTo(62, 78, 57, 81.5, 50, 82);
    face.cubicTo(43, 81.5, 38, 78, 34, 72);
    face.cubicTo(29, 64, 27.5, 56, 27.5, 45);
    face.cubicTo(27.5, 31, 37, 21, 50, 21);
    return face;
}

void DrawEars(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    for (const double side : {-1.0, 1.0}) {
        // The ears are centred at x = 27.5 and 72.5, right on the widest points of the face, which
        // later covers their inner halves. The gradient's centre sits 1.5 units further in, so the
        // rims come out darker.
        QRadialGradient ear(QPointF(50 + side * 21, 54), 6);
        ear.setColorAt(0.0, Skin);
        ear.setColorAt(1.0, SkinShadow);
        painter.setBrush(ear);
        painter.drawEllipse(QPointF(50 + side * 22.5, 53), 3.8, 7.4);
    }
}

// Lays an opaque base over the whole face, then builds up translucent layers inside its outline.
// The order matters, because each layer tints what is already there.
void DrawFaceShading(QPainter &painter)
{
    const QPainterPath face = FaceOutline();
    // Light from the upper left of the picture.
    QRadialGradient light(QPointF(43, 44), 40);
    light.setColorAt(0.0, SkinLight);
    light.setColorAt(0.5, Skin);
    light.setColorAt(1.0, SkinShadow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(face);

    painter.save();
    // The clip lets the patches below be larger than the face; the shaded cheek, for one, is a
    // plain rectangle whose gradient fades out inside it.
    painter.setClipPath(face);
    // The shaded right cheek, the warm cheeks, the shadow under the jaw.
    QRadialGradient shadow(QPointF(72, 60), 22);
    shadow.setColorAt(0.0, QColor(110, 66, 46, 150));
    shadow.setColorAt(1.0, QColor(110, 66, 46, 0));
    painter.setBrush(shadow);
    painter.drawRect(QRectF(40, 20, 40, 70));
    for (const double side : {-1.0, 1.0}) {
        QRadialGradient blush(QPointF(50 + side * 11, 63), 7);
        blush.setColorAt(0.0, QColor(214, 110, 96, 60));
        blush.setColorAt(1.0, QColor(214, 110, 96, 0));
        painter.setBrush(blush);
        painter.drawEllipse(QPointF(50 + side * 11, 63), 8, 6);
    }
    // Cheekbones catch the light; the jaw's edge turns away from it.
    QRadialGradient cheekbone(QPointF(38, 57), 7);
    cheekbone.setColorAt(0.0, QColor(250, 220, 190, 90));
    cheekbone.setColorAt(1.0, QColor(250, 220, 190, 0));
    painter.setBrush(cheekbone);
    painter.drawEllipse(QPointF(38, 57), 7, 5);
    QPainterPath jawShadow;
    jawShadow.addPath(FaceOutline());
    painter.setBrush(Qt::NoBrush);
    // The stroke is centred on the outline and the clip removes its outer half, so 1.5 of its 3
    // units remain as a dark rim inside the face.
    painter.setPen(QPen(QColor(120, 74, 54, 70), 3.0));
    painter.drawPath(jawShadow);
    painter.setPen(Qt::NoPen);
    // Forehead and chin highlights, the shadows under the nose and the lower lip.
    const struct
    {
        QPointF centre;
        double rx, ry;
        QColor colour;
    } touches[] = {{QPointF(45, 33), 10, 6, QColor(252, 226, 200, 80)},
                   {QPointF(49, 78), 5, 2.6, QColor(250, 216, 186, 70)},
                   {QPointF(50, 67), 4, 1.6, QColor(120, 70, 50, 70)},
                   {QPointF(50, 75.8), 4.5, 1.4, QColor(120, 70, 50, 80)}};
    for (const auto &touch : touches) {
        // The gradient is round while the touch is a flat ellipse, so the larger radius is used
        // and the fade runs its full length along the longer axis.
        QRadialGradient soft(touch.centre, std::max(touch.rx, touch.ry));
        soft.setColorAt(0.0, touch.colour);
        // The outer stop keeps the touch's own colour and only drops its alpha to 0, so it fades
        // out without shifting towards another hue.
        QColor clear = touch.colour;
        clear.setAlpha(0);
        soft.setColorAt(1.0, clear);
        painter.setBrush(soft);
        painter.drawEllipse(touch.centre, touch.rx, touch.ry);
    }
    // A faint shadow of stubble along the jaw and the upper lip.
    QRadialGradient stubble(QPointF(50, 76), 16);
    stubble.setColorAt(0.0, QColor(70, 50, 40, 70));
    stubble.setColorAt(1.0, QColor(70, 50, 40, 0));
    painter.setBrush(stubble);
    painter.drawEllipse(QPointF(50, 74), 18, 10);
    painter.restore();
}

// Draws one eye around its centre, with offsets in layout units. The eyeball and iris are clipped
// to the lids' opening, and the lid line and crease are stroked after the clip is lifted, so that
// they keep their full width.
void DrawEye(QPainter &painter, QPointF centre, double lookShift)
{
    QPainterPath lids;
    lids.moveTo(centre + QPointF(-5.5, 0.4));
    lids.cubicTo(centre + QPointF(-3, -3.0), centre + QPointF(3, -3.2), centre + QPointF(5.5, 0));
    lids.cubicTo(centre + QPointF(3, 2.2), centre + QPointF(-3, 2.4), centre + QPointF(-5.5, 0.4));
    // The socket's soft shadow.
    QRadialGradient socket(centre, 8);
    socket.setColorAt(0.0, QColor(120, 74, 56, 110));
    socket.setColorAt(1.0, QColor(120, 74, 56, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(socket);
    painter.drawEllipse(centre + QPointF(0, -1), 8, 6);
    painter.setBrush(QColor(236, 232, 226));
    painter.drawPath(lids);
    painter.save();
    painter.setClipPath(lids);
    // A positive lookShift moves the iris to the right in the picture. The pupil and the glint are
    // placed from the iris, so they follow it.
    const QPointF iris = centre + QPointF(lookShift, -0.2);
    QRadialGradient brown(iris, 2.8);
    brown.setColorAt(0.0, QColor(120, 78, 40));
    brown.setColorAt(0.7, QColor(70, 42, 22));
    brown.setColorAt(1.0, QColor(30, 18, 10));
    painter.setBrush(brown);
    painter.drawEllipse(iris, 2.8, 2.8);
    painter.setBrush(QColor(8, 6, 6));
    painter.drawEllipse(iris, 1.2, 1.2);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(iris + QPointF(-0.9, -0.9), 0.6, 0.6);
    // The upper lid's shadow on the eyeball.
    painter.setBrush(QColor(90, 60, 50, 90));
    // The band covers 3.4 to 1.8 units above the centre, while the opening rises only about 2.3,
    // so just a thin strip under the upper lid is darkened.
    painter.drawRect(QRectF(centre.x() - 6, centre.y() - 3.4, 12, 1.6));
    painter.restore();
    // Upper lid line and lashes, lid crease above.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 18, 14), 0.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath upper;
    upper.moveTo(centre + QPointF(-5.5, 0.4));
    // This repeats the first curve of the lids' path; the two must stay equal or the lash line
    // parts from the edge of the eye.
    upper.cubicTo(centre + QPointF(-3, -3.0), centre + QPointF(3, -3.2), centre + QPointF(5.5, 0));
    painter.drawPath(upper);
    painter.setPen(QPen(QColor(120, 76, 58), 0.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath crease;
    crease.moveTo(centre + QPointF(-5, -2.2));
    crease.cubicTo(centre + QPointF(-2, -4.8), centre + QPointF(3, -4.8),
                   centre + QPointF(5.6, -1.6));
    painter.drawPath(crease);
}

void DrawBrows(QPainter &painter, Random &random)
{
    for (const double side : {-1.0, 1.0}) {
        for (int hair = 0; hair < 40; ++hair) {
            // t runs from the inner end of the brow outwards. The sine lifts the middle: at t =
            // 0.5 it is almost 1, so y is about 41.6 before the jitter, against 43.2 at the inner
            // end.
            const double t = hair / 40.0;
            const double x = 50 + side * (3.5 + t * 9.5);
            const double y = 43.2 - std::sin(t * 3.0) * 1.6 + random.Uniform(-0.5, 0.5);
            painter.setPen(QPen(QColor(30, 20, 16, 200), random.Uniform(0.4, 0.7), Qt::SolidLine,
                                Qt::RoundCap));
            // Multiplying by side makes the hairs lean outwards on both brows, rising 1.4 units
            // from root to tip.
            painter.drawLine(QPointF(x, y + 0.8), QPointF(x + side * 1.8, y - 0.6));
        }
    }
}

void DrawNose(QPainter &painter)
{
    // The bridge's shadow down its darker side, the tip, the nostrils.
    QPainterPath side;
    side.moveTo(52.5, 48);
    side.cubicTo(53.5, 54, 55, 58, 56, 62);
    side.cubicTo(54.5, 64.5, 52.5, 65, 51, 64.5);
    side.cubicTo(53, 60, 52.5, 54, 51.5, 48);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(130, 82, 60, 70));
    painter.drawPath(side);
    // The bridge catches the light.
    painter.setPen(QPen(QColor(250, 218, 190, 110), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(49.3, 50), QPointF(49.6, 59));
    painter.setPen(Qt::NoPen);
    QRadialGradient tip(QPointF(49, 61.5), 4);
    tip.setColorAt(0.0, QColor(246, 210, 180, 160));
    tip.setColorAt(1.0, QColor(246, 210, 180, 0));
    painter.setBrush(tip);
    painter.drawEllipse(QPointF(49.5, 61.5), 4, 3);
    painter.setBrush(QColor(80, 44, 34, 200));
    painter.drawEllipse(QPointF(47.2, 64.2), 1.4, 0.8);
    painter.drawEllipse(QPointF(52.8, 64.2), 1.4, 0.8);
    painter.setPen(QPen(QColor(120, 74, 54, 160), 0.6));
    painter.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from the right. This one runs
    // from 100 to 240 degrees, the left side of its box, and the next from -60 to 80, the right
    // side, which gives the two nostril wings.
    painter.drawArc(QRectF(44, 60, 4, 5), 100 * 16, 140 * 16);
    painter.drawArc(QRectF(52, 60, 4, 5), -60 * 16, 140 * 16);
}

void DrawMouth(QPainter &painter)
{
    QPainterPath upper;
    upper.moveTo(43, 71);
    // Both curves meet at (50, 70), slightly lower than the arches beside it, which forms the dip
    // in the middle of the upper lip.
    upper.cubicTo(46, 69.2, 48.5, 69.4, 50, 70);
    upper.cubicTo(51.5, 69.4, 54, 69.2, 57, 71);
    upper.cubicTo(54, 71.6, 46, 71.6, 43, 71);
    QPainterPath lower;
    lower.moveTo(43.6, 71.2);
    lower.cubicTo(46, 74.6, 54, 74.6, 56.4, 71.2);
    lower.cubicTo(54, 71.8, 46, 71.8, 43.6, 71.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 78, 70));
    painter.drawPath(upper);
    QLinearGradient lip(QPointF(0, 71), QPointF(0, 74.5));
    lip.setColorAt(0.0, QColor(170, 92, 82));
    lip.setColorAt(1.0, QColor(196, 120, 104));
    painter.setBrush(lip);
    painter.drawPath(lower);
    painter.setPen(QPen(QColor(90, 44, 40), 0.6, Qt::SolidLine, Qt::RoundCap));
    // The line at y = 71.1 covers the narrow seam between the corners of the upper lip at 71 and
    // those of the lower lip at 71.2.
    painter.drawLine(QPointF(43.2, 71.1), QPointF(56.8, 71.1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 220, 210, 90));
    painter.drawEllipse(QPointF(50, 72.8), 2.6, 0.7);
}

// Goes up the left side, over the crown and down the right side, then returns along the hairline
// across the forehead. Both ends reach y = 54, beside the ears, so the shape also frames the
// temples.
QPainterPath HairShape()
{
    QPainterPath hair;
    hair.moveTo(27.2, 54);
    hair.cubicTo(22, 30, 32, 11, 52, 11.5);
    hair.cubicTo(71, 12, 79, 28, 72.8, 54);
    hair.cubicTo(71.5, 46, 70.5, 40, 68, 35);
    hair.cubicTo(62, 33, 54, 31, 47, 27.5);
    hair.cubicTo(44, 30, 38, 32, 34, 33);
    hair.cubicTo(31, 38, 29.5, 45, 29.2, 54);
    hair.closeSubpath();
    return hair;
}

void DrawHair(QPainter &painter, Random &random)
{
    const QPainterPath hair = HairShape();
    QRadialGradient sheen(QPointF(42, 20), 30);
    sheen.setColorAt(0.0, HairLight);
    sheen.setColorAt(1.0, HairDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawPath(hair);
    // Strands combed from a parting on the left towards the right and down the sides.
    painter.save();
    painter.setClipPath(hair);
    for (int strand = 0; strand < 420; ++strand) {
        // With y pointing down, angle 0 combs to the right, a quarter turn straight down and half
        // a turn to the left. The range goes slightly past both sides, so some strands start a
        // little upwards.
        const double angle = random.Uniform(-0.2, 3.34);
        const double reach = random.Uniform(6.0, 24.0);
        const QPointF root(41 + random.Uniform(-3.0, 3.0), 15 + random.Uniform(-2.0, 3.0));
        const QPointF end = root + QPointF(std::cos(angle) * reach * 1.3, std::sin(angle) * reach);
        // The control point is lifted above the midpoint by 1 to 5 units, which makes each strand
        // arch over the head before it falls.
        const QPointF bend = (root + end) / 2 + QPointF(0, -random.Uniform(1.0, 5.0));
        QPainterPath line;
        line.moveTo(root);
        line.quadTo(bend, end);
        // Green and blue are fractions of red, so every strand stays brown: a shade of 60 gives
        // (60, 45, 36).
        const int shade = random.Integer(10, 90);
        painter.setPen(QPen(QColor(shade, shade * 3 / 4, shade * 3 / 5, 150),
                            random.Uniform(0.25, 0.6), Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(line);
    }
    painter.restore();
    // Loose ends over the forehead and a sheen where the light strikes the top.
    for (int strand = 0; strand < 70; ++strand) {
        const double x = random.Uniform(34.0, 68.0);
        // The base follows the slanting hairline, from 29 at x = 34 to 34.1 at x = 68 before the
        // jitter. These strands are drawn after the clip is restored, so they can fall over the
        // skin.
        const double base = 29.0 + 0.15 * (x - 34.0) + random.Uniform(-1.5, 1.0);
        QPainterPath tip;
        tip.moveTo(x - 2.0, base - 5.0);
        tip.quadTo(x, base - 1.0, x + random.Uniform(0.5, 2.5), base + random.Uniform(0.5, 3.0));
        const int shade = random.Integer(14, 60);
        painter.setPen(QPen(QColor(shade, shade * 3 / 4, shade * 3 / 5, 190),
                            random.Uniform(0.3, 0.7), Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(tip);
    }
    for (int strand = 0; strand < 60; ++strand) {
        // The roots stay around the centre of the hair's gradient, so the pale strokes strengthen
        // the highlight that is already there.
        const QPointF root(random.Uniform(34.0, 52.0), random.Uniform(16.0, 24.0));
        QPainterPath sheen;
        sheen.moveTo(root);
        sheen.quadTo(root + QPointF(5, -2), root + QPointF(random.Uniform(8.0, 14.0), 1.0));
        painter.setPen(QPen(QColor(150, 120, 96, 90), 0.35, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(sheen);
    }
}

} // namespace

void DrawPortrait(QPainter &painter, const QRectF &frame)
{
    painter.save();
    painter.setClipRect(frame);
    // Only the height sets the scale, so the frame must be taller than zero. The translation comes
    // before the scaling and is in the caller's units, centring the layout across the frame.
    const double scale = frame.height() / LayoutHeight;
    painter.translate(frame.center().x() - LayoutWidth * scale / 2, frame.top());
    painter.scale(scale, scale);
    // The frame's width is turned back into layout units to let the background fill it. A 300 x
    // 240 frame has scale 2 and half width 75, so the area runs from x = -25 to 125.
    const double halfWidth = frame.width() / scale / 2;
    const QRectF area(LayoutWidth / 2 - halfWidth, 0, 2 * halfWidth, LayoutHeight);
    // The fixed seed keeps the strokes the same from run to run. Hair draws from the generator
    // before the brows, so changing its strand counts also changes the brows.
    Random random(4242);
    DrawBackground(painter, area);
    DrawShoulders(painter);
    DrawNeck(painter);
    DrawEars(painter);
    DrawFaceShading(painter);
    DrawHair(painter, random);
    DrawBrows(painter, random);
    // The eyes sit 9 units either side of the middle line, and both get the same shift, not a
    // mirrored one, so they look in the same direction.
    DrawEye(painter, QPointF(41, 50), 0.3);
    DrawEye(painter, QPointF(59, 50), 0.3);
    DrawNose(painter);
    DrawMouth(painter);
    painter.restore();
}
