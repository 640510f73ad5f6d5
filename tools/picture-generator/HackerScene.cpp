/*
 * Paints the figure and its desk from fixed coordinates, back to front, so that each part hides
 * the edges of those beneath it. DrawHackerScene sets that order and tilts the head's parts
 * together under one transform; the arms are built from shared sleeve, hand and finger helpers.
 * Each helper sets its own pen and brush and leaves them changed, while clips and transforms are
 * undone by save and restore. Moving one part usually means moving the parts that share its
 * corners.
 */
#include "HackerScene.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

namespace {

// These colours are shared so that head, neck and hands match, as do torso and sleeves; Ink is the
// outline colour throughout.
const QColor Ink(8, 10, 20);
const QColor SkinLight(150, 200, 255);
const QColor Skin(70, 136, 226);
const QColor SkinDark(28, 64, 150);
const QColor Shirt(24, 40, 96);
const QColor ShirtLight(52, 80, 160);

// Round caps and joins keep thick outlines from growing spikes at sharp corners.
QPen InkPen(double width)
{
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Maps the unit square onto a quadrilateral, so flat things can be drawn in perspective.
QTransform UnitSquareTo(const QPolygonF &quad)
{
    // The corners (0, 0), (1, 0), (1, 1) and (0, 1) go to the quad's points 0 to 3, so a polygon
    // passed here must list its corners as top left, top right, bottom right, bottom left.
    QTransform transform;
    QTransform::squareToQuad(quad, transform);
    return transform;
}

void DrawDesk(QPainter &painter)
{
    // The gradient is brightest near the desk's back edge and darkens towards the viewer.
    QLinearGradient top(QPointF(0, 262), QPointF(0, 373));
    top.setColorAt(0.0, QColor(70, 62, 78));
    top.setColorAt(0.3, QColor(40, 34, 48));
    top.setColorAt(1.0, QColor(14, 12, 18));
    painter.setPen(Qt::NoPen);
    painter.setBrush(top);
    painter.drawPolygon(
        QPolygonF({QPointF(0, 266), QPointF(332, 256), QPointF(332, 373), QPointF(0, 373)}));
    painter.setPen(QPen(QColor(120, 110, 130), 1.2));
    // This highlight retraces the polygon's back edge, so both must change together.
    painter.drawLine(QPointF(0, 266), QPointF(332, 256));
}

void DrawScreenContent(QPainter &painter, const QPolygonF &screen)
{
    // Points 0 and 2 are opposite corners, which makes the glow run diagonally from top left to
    // bottom right.
    QLinearGradient glow(screen[0], screen[2]);
    glow.setColorAt(0.0, QColor(200, 246, 255));
    glow.setColorAt(1.0, QColor(90, 190, 240));
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(glow);
    painter.drawPolygon(screen);
    painter.save();
    // Passing true combines the perspective with the transform already on the painter. Replacing
    // it would lose the caller's scale and position, as when the picture is shown smaller.
    painter.setTransform(UnitSquareTo(screen), true);
    painter.setPen(Qt::NoPen);
    // One entry per line of text below, giving where the line ends before 0.08 is added.
    const double lengths[] = {0.7, 0.45, 0.8, 0.3, 0.62, 0.5, 0.74, 0.38, 0.56};
    for (int line = 0; line < 9; ++line) {
        painter.setBrush(line == 0 ? QColor(10, 60, 120) : QColor(20, 90, 60));
        const double indent = (line % 3 == 1) ? 0.16 : 0.08;
        // The indent cancels out of the right end, so an indented line only starts later: the
        // third line spans 0.08 to 0.88. Rows step by 0.088, and the last one ends at about 0.85,
        // inside the unit square.
        painter.drawRect(QRectF(indent, 0.1 + line * 0.088, lengths[line] - indent + 0.08, 0.045));
    }
    painter.restore();
}

void DrawMonitor(QPainter &painter)
{
    // The stand.
    painter.setPen(InkPen(2.0));
    painter.setBrush(QColor(150, 144, 132));
    painter.drawPolygon(
        QPolygonF({QPointF(56, 236), QPointF(104, 234), QPointF(116, 262), QPointF(46, 266)}));
    // The tube's housing reaching back to the left, then the front bezel.
    QLinearGradient housing(QPointF(0, 150), QPointF(60, 150));
    housing.setColorAt(0.0, QColor(110, 106, 98));
    housing.setColorAt(1.0, QColor(176, 170, 156));
    painter.setBrush(housing);
    // The housing shares the edge from (30, 112) to (30, 246) with the bezel, which is drawn next
    // and covers the seam.
    painter.drawPolygon(
        QPolygonF({QPointF(30, 112), QPointF(2, 136), QPointF(4, 226), QPointF(30, 246)}));
    const QPolygonF bezel(
        {QPointF(30, 112), QPointF(136, 130), QPointF(136, 236), QPointF(30, 246)});
    QLinearGradient face(QPointF(30, 112), QPointF(136, 236));
    face.setColorAt(0.0, QColor(222, 216, 200));
    face.setColorAt(1.0, QColor(170, 164, 150));
    painter.setBrush(face);
    painter.drawPolygon(bezel);
    // The corners follow the order UnitSquareTo needs and stay inside the bezel, leaving its frame
    // visible all round.
    const QPolygonF screen(
        {QPointF(40, 124), QPointF(126, 139), QPointF(126, 222), QPointF(40, 232)});
    DrawScreenContent(painter, screen);
    // A power light.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(80, 255, 80));
    // Placed on the strip of bezel below the screen, whose lower edge lies near y = 223 at this x.
    painter.drawEllipse(QPointF(120, 230), 2.0, 1.6);
}

void DrawKeyboard(QPainter &painter)
{
    // The corner order matters here too, because the keys are laid out in this quad's unit square.
    const QPolygonF body(
        {QPointF(92, 262), QPointF(222, 254), QPointF(238, 290), QPointF(96, 300)});
    painter.setPen(InkPen(2.0));
    painter.setBrush(QColor(200, 198, 192));
    painter.drawPolygon(body);
    // The front face reuses the body's lower edge and drops 5 units, which gives the keyboard its
    // thickness.
    painter.setPen(InkPen(1.4));
    painter.setBrush(QColor(130, 128, 124));
    painter.drawPolygon(
        QPolygonF({QPointF(96, 300), QPointF(238, 290), QPointF(238, 295), QPointF(97, 305)}));
    painter.save();
    painter.setTransform(UnitSquareTo(body), true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(244, 242, 236));
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 14; ++column) {
            // Odd rows shift right by 0.02 like staggered keys. The last key of such a row ends at
            // 0.06 + 13 * 0.066 + 0.05 = 0.968, still on the body.
            const double offset = (row % 2) * 0.02;
            painter.drawRect(QRectF(0.04 + offset + column * 0.066, 0.1 + row * 0.17, 0.05, 0.12));
        }
    }
    painter.restore();
}

void DrawTorso(QPainter &painter)
{
    // Rounded shoulders pulled up and a hump of a back, bent over the desk.
    QPainterPath body;
    // The outline goes over the shoulders and down the back to the bottom right corner, then along
    // the picture's lower edge and up the front.
    body.moveTo(206, 222);
    body.cubicTo(222, 200, 256, 196, 276, 204);
    body.cubicTo(306, 214, 326, 244, 330, 290);
    body.lineTo(332, 373);
    body.lineTo(222, 373);
    body.cubicTo(220, 330, 206, 280, 206, 222);
    body.closeSubpath();
    QLinearGradient cloth(QPointF(210, 210), QPointF(320, 300));
    cloth.setColorAt(0.0, ShirtLight);
    cloth.setColorAt(1.0, Shirt);
    painter.setPen(InkPen(2.6));
    painter.setBrush(cloth);
    painter.drawPath(body);
    painter.setPen(QPen(QColor(10, 18, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The fold is an open curve, and a brush left set would fill the area between it and its
    // chord.
    painter.setBrush(Qt::NoBrush);
    QPainterPath fold;
    fold.moveTo(284, 214);
    fold.cubicTo(306, 232, 316, 262, 318, 300);
    painter.drawPath(fold);
}

// Draws four fingers hanging down from the knuckle line. `knuckles` is the root of the leftmost
// one; each next root lies `spread` further right and 0.6 higher, and DrawHand repeats the same
// steps for its knuckle dots.
void DrawFingers(QPainter &painter, QPointF knuckles, double spread)
{
    painter.setPen(InkPen(1.6));
    painter.setBrush(Skin);
    for (int finger = 0; finger < 4; ++finger) {
        const QPointF base = knuckles + QPointF(finger * spread, finger * -0.6);
        QPainterPath path;
        path.moveTo(base + QPointF(-2.2, 0));
        path.cubicTo(base + QPointF(-3.5, 6), base + QPointF(-2.5, 11), base + QPointF(-0.5, 13));
        path.cubicTo(base + QPointF(1.5, 13.5), base + QPointF(2.6, 11), base + QPointF(2.2, 0));
        path.closeSubpath();
        painter.drawPath(path);
    }
}

// A sleeve as a tube along shoulder, elbow and wrist, outlined in ink.
void DrawSleeve(QPainter &painter, QPointF shoulder, QPointF elbow, QPointF wrist, double width)
{
    QPainterPath line;
    line.moveTo(shoulder);
    // The elbow is a control point, so the sleeve bends towards it without reaching it. The near
    // arm, with its elbow at (272, 292), passes through about (255, 270) halfway.
    line.quadTo(elbow, wrist);
    painter.setBrush(Qt::NoBrush);
    // The same curve is stroked twice: this wider ink stroke stays visible as a border of 2.5 on
    // each side of the cloth.
    painter.setPen(QPen(Ink, width + 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
    QLinearGradient cloth(shoulder, wrist);
    cloth.setColorAt(0.0, Shirt);
    cloth.setColorAt(1.0, ShirtLight);
    // The gradient belongs to the pen's brush because the sleeve is a thick stroke and not a
    // filled shape.
    painter.setPen(QPen(QBrush(cloth), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
}

// The hand: a bony back of the hand from the wrist to the knuckles, fingers on the keys.
void DrawHand(QPainter &painter, QPointF wrist, QPointF knuckles, double spread)
{
    QRadialGradient flesh(wrist, 24);
    flesh.setColorAt(0.0, SkinLight);
    flesh.setColorAt(1.0, Skin);
    QPainterPath hand;
    hand.moveTo(wrist + QPointF(-2, -7));
    hand.cubicTo(wrist + QPointF(-10, -7), knuckles + QPointF(-6, -8), knuckles + QPointF(-4, 0));
    // Three gaps separate four fingers, so 3 * spread is the last knuckle; with a spread of 7 the
    // edge ends 25 to the right of the first one.
    hand.lineTo(knuckles + QPointF(3 * spread + 4, -2));
    hand.cubicTo(knuckles + QPointF(3 * spread + 6, -8), wrist + QPointF(8, 2),
                 wrist + QPointF(6, 6));
    hand.closeSubpath();
    // Fingers come before the back of the hand, which then hides their open upper ends.
    DrawFingers(painter, knuckles, spread);
    painter.setPen(InkPen(2.0));
    painter.setBrush(flesh);
    painter.drawPath(hand);
    // Knuckle bones.
    painter.setPen(QPen(SkinDark, 1.0));
    for (int finger = 0; finger < 4; ++finger)
        painter.drawPoint(knuckles + QPointF(finger * spread, -3 - finger * 0.6));
}

void DrawFarArm(QPainter &painter)
{
    // The sleeve ends 4 units short of the hand's wrist point, and its round cap and the hand
    // drawn over it close the gap.
    DrawSleeve(painter, QPointF(222, 222), QPointF(196, 262), QPointF(166, 264), 15);
    DrawHand(painter, QPointF(162, 264), QPointF(146, 268), 6.5);
}

void DrawNearArm(QPainter &painter)
{
    // Upper arm down from the hunched shoulder, elbow low at the desk, forearm to the keys.
    DrawSleeve(painter, QPointF(262, 222), QPointF(272, 292), QPointF(214, 272), 19);
    DrawHand(painter, QPointF(208, 270), QPointF(186, 268), 7.0);
}

// The head's closed outline before the bow is applied. DrawSkull uses it both as the filled shape
// and as the clip for the shading, so the two can't drift apart.
QPainterPath HeadOutline()
{
    QPainterPath head;
    head.moveTo(150, 150);
    head.cubicTo(140, 96, 180, 66, 222, 70);
    head.cubicTo(266, 74, 284, 110, 276, 150);
    head.cubicTo(272, 172, 258, 184, 246, 194);
    head.cubicTo(238, 206, 226, 214, 206, 214);
    head.cubicTo(184, 214, 164, 204, 156, 186);
    head.cubicTo(152, 176, 152, 164, 150, 150);
    head.closeSubpath();
    return head;
}

void DrawNeckAndEar(QPainter &painter)
{
    painter.setPen(InkPen(2.4));
    painter.setBrush(SkinDark);
    // The neck reaches up behind the jaw, and the skull drawn afterwards hides its upper end.
    QPainterPath neck;
    neck.moveTo(214, 200);
    neck.lineTo(240, 196);
    neck.lineTo(246, 220);
    neck.lineTo(220, 224);
    neck.closeSubpath();
    painter.drawPath(neck);
    QRadialGradient ear(QPointF(260, 150), 14);
    ear.setColorAt(0.0, Skin);
    ear.setColorAt(1.0, SkinDark);
    painter.setBrush(ear);
    painter.drawEllipse(QPointF(262, 152), 9, 15);
    painter.setPen(QPen(Ink, 1.4));
    painter.drawArc(QRectF(257, 142, 10, 20), 80 * 16, 200 * 16);
}

void DrawSkull(QPainter &painter)
{
    const QPainterPath head = HeadOutline();
    // Lit from the monitor on the left.
    QRadialGradient shade(QPointF(180, 104), 120);
    // The light centre lies up and to the left, so the skin darkens towards the back of the head
    // and the jaw.
    shade.setColorAt(0.0, SkinLight);
    shade.setColorAt(0.45, Skin);
    shade.setColorAt(1.0, SkinDark);
    painter.setPen(InkPen(3.0));
    painter.setBrush(shade);
    painter.drawPath(head);

    painter.save();
    // The clip keeps the translucent shadows from spilling over the outline; the one at (160, 176)
    // reaches x = 152, right at the face's edge.
    painter.setClipPath(head);
    painter.setPen(Qt::NoPen);
    // Hollow temples and cheeks give the face its skull-like look.
    painter.setBrush(QColor(20, 50, 130, 110));
    painter.drawEllipse(QPointF(240, 150), 16, 24);
    painter.drawEllipse(QPointF(226, 184), 14, 10);
    painter.drawEllipse(QPointF(160, 176), 8, 10);
    // A shine on the bald dome.
    painter.setBrush(QColor(235, 248, 255, 170));
    painter.drawEllipse(QPointF(190, 90), 18, 9);
    // This also drops the clip, so the brow and the lines on the cranium are drawn unclipped.
    painter.restore();

    // Heavy brow ridge.
    painter.setPen(InkPen(2.6));
    painter.setBrush(Qt::NoBrush);
    QPainterPath brow;
    brow.moveTo(154, 128);
    brow.cubicTo(166, 116, 184, 116, 190, 124);
    // A second moveTo starts the other brow, so one path holds two separate strokes.
    brow.moveTo(196, 124);
    brow.cubicTo(206, 114, 230, 114, 240, 126);
    painter.drawPath(brow);
    // Cranium bulges.
    painter.setPen(QPen(QColor(20, 50, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock, so this arc
    // runs from 20 to 90 degrees, the upper right part of its ellipse.
    painter.drawArc(QRectF(200, 80, 50, 40), 20 * 16, 70 * 16);
    painter.drawArc(QRectF(168, 96, 30, 20), 40 * 16, 80 * 16);
}

void DrawGlasses(QPainter &painter)
{
    // Eyes, glints and frames are placed relative to these two centres, so a lens moves as a
    // whole. The near lens is larger, which turns the face slightly away. Only the outer ends of
    // the side arms are fixed points and need moving by hand.
    const QPointF farLens(170, 142);
    const QPointF nearLens(216, 144);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(8, 16, 48));
    painter.drawEllipse(farLens, 13, 14);
    painter.drawEllipse(nearLens, 17, 16);
    // Small bright pupils looking down at the keys.
    painter.setBrush(QColor(255, 255, 255));
    // Layers build up from the dark socket: the white, then the pupil, both shifted down and left
    // towards the keys.
    painter.drawEllipse(farLens + QPointF(-3, 3), 4.2, 4.6);
    painter.drawEllipse(nearLens + QPointF(-4, 3), 5.0, 5.4);
    painter.setBrush(Ink);
    painter.drawEllipse(farLens + QPointF(-4, 4.5), 2.2, 2.4);
    painter.drawEllipse(nearLens + QPointF(-5.5, 4.5), 2.6, 2.8);
    // The lenses catch the screen's light.
    painter.setBrush(QColor(170, 240, 255, 120));
    // The tint repeats the socket's ellipse but is translucent, so the eyes still show through it.
    painter.drawEllipse(farLens, 13, 14);
    painter.drawEllipse(nearLens, 17, 16);
    painter.setBrush(QColor(255, 255, 255, 220));
    QPainterPath glint;
    glint.addEllipse(farLens + QPointF(-6, -6), 4, 2.2);
    glint.addEllipse(nearLens + QPointF(-8, -7), 5, 2.6);
    painter.drawPath(glint);
    // Frames, bridge and the arm back to the ear.
    painter.setPen(InkPen(3.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(farLens, 13, 14);
    painter.drawEllipse(nearLens, 17, 16);
    // The bridge runs from rim to rim, from x = 183 to x = 199; its offsets repeat the lens radii
    // 13 and 17 and must follow them.
    painter.drawLine(farLens + QPointF(13, -2), nearLens + QPointF(-17, -2));
    painter.drawLine(nearLens + QPointF(17, -3), QPointF(256, 146));
    painter.drawLine(farLens + QPointF(-13, -2), QPointF(150, 138));
}

void DrawGrin(QPainter &painter)
{
    // Nasal cavity.
    painter.setPen(InkPen(1.2));
    painter.setBrush(QColor(10, 20, 60));
    QPainterPath nose;
    nose.moveTo(182, 158);
    nose.cubicTo(176, 166, 174, 172, 178, 174);
    nose.lineTo(186, 171);
    nose.lineTo(192, 174);
    nose.cubicTo(194, 170, 190, 164, 182, 158);
    painter.drawPath(nose);

    // A wide grin from cheek to cheek, full of teeth.
    QPainterPath mouth;
    mouth.moveTo(156, 180);
    mouth.cubicTo(176, 188, 210, 190, 236, 178);
    mouth.cubicTo(230, 200, 212, 210, 194, 210);
    mouth.cubicTo(174, 210, 160, 198, 156, 180);
    mouth.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 240));
    // The teeth start as one plain light shape; the lines that divide them come next and the lips
    // last.
    painter.drawPath(mouth);
    painter.save();
    // The bite line and the tooth gaps are drawn longer than the mouth, and this clip trims them
    // to its curve.
    painter.setClipPath(mouth);
    painter.setPen(QPen(QColor(40, 50, 80), 1.4));
    QPainterPath bite;
    bite.moveTo(150, 190);
    bite.cubicTo(176, 200, 212, 200, 240, 186);
    painter.drawPath(bite);
    for (int tooth = 0; tooth < 9; ++tooth) {
        // The gaps stand 8 apart, from x = 163 to x = 227, each leaning 1 to the right.
        const double x = 163 + tooth * 8.0;
        painter.drawLine(QPointF(x, 176), QPointF(x + 1, 212));
    }
    painter.restore();
    painter.setPen(InkPen(2.6));
    painter.setBrush(Qt::NoBrush);
    // Stroked after the clip is gone, so the outline has its full width and covers the trimmed
    // ends of the lines.
    painter.drawPath(mouth);
    // Dimples at the ends of the grin.
    painter.drawArc(QRectF(148, 172, 10, 12), 100 * 16, 140 * 16);
    painter.drawArc(QRectF(234, 168, 10, 12), -60 * 16, 140 * 16);
}

// Casts the monitor's glow over what has been painted so far. The gradient fades to zero alpha at
// 170 from its centre, and beyond that it adds nothing.
void DrawScreenLight(QPainter &painter)
{
    QRadialGradient light(QPointF(110, 180), 170);
    light.setColorAt(0.0, QColor(120, 220, 255, 70));
    light.setColorAt(1.0, QColor(120, 220, 255, 0));
    painter.save();
    // Plus adds the light to the colours beneath instead of covering them: at the centre about 33
    // red, 60 green and 70 blue. The restore below matters, since this mode would otherwise affect
    // later drawing.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawRect(QRectF(0, 60, 332, 260));
    painter.restore();
}

} // namespace

void DrawHackerScene(QPainter &painter)
{
    DrawDesk(painter);
    DrawMonitor(painter);
    DrawTorso(painter);
    // The keyboard follows the torso because its right end overlaps the figure's front.
    DrawKeyboard(painter);
    DrawFarArm(painter);
    // The head bows towards the keys.
    painter.save();
    // Together these steps turn the head 8 degrees counterclockwise about (226, 206) and move that
    // point down to (226, 214). The crown at (226, 70) ends up near (207, 79), forward and lower.
    painter.translate(226, 214);
    painter.rotate(-8);
    painter.translate(-226, -206);
    DrawNeckAndEar(painter);
    DrawSkull(painter);
    DrawGlasses(painter);
    DrawGrin(painter);
    painter.restore();
    // Drawn after the restore, so the arm isn't tilted with the head and lies in front of it and
    // the torso.
    DrawNearArm(painter);
    // The light comes last so that it falls on all the parts.
    DrawScreenLight(painter);
}
