/*
 * Paints one panel from back to front: the two fields, the eye with its emblem, the rose, the
 * inset, the text strips and last the border. DrawFlagPanel sets up the clip and the antialiasing
 * that its helpers draw under. The eye grows with the frame, while the rose, the inset and the
 * strips have fixed sizes and are placed from its corners and edges, so a much smaller frame would
 * push them into each other.
 */
#include "FlagPanel.h"

#include "Fonts.h"
#include "GlyphPaths.h"
#include "Portrait.h"
#include "Rose.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

const QColor FlagGreen(0, 98, 51);
const QColor FlagRed(210, 16, 52);

void DrawFields(QPainter &painter, const QRectF &frame)
{
    QRectF green = frame;
    green.setWidth(frame.width() / 2);
    // The gradient runs over the whole frame but has its last stop at the middle, just where the
    // green field ends.
    QLinearGradient folds(frame.topLeft(), frame.topRight());
    folds.setColorAt(0.0, FlagGreen.darker(130));
    folds.setColorAt(0.5, FlagGreen.lighter(115));
    painter.fillRect(green, folds);
    QRectF white = frame;
    // Moves only the left edge, so the white field starts where the green one ends and keeps the
    // frame's right side.
    white.setLeft(green.right());
    QLinearGradient light(white.topLeft(), white.topRight());
    light.setColorAt(0.0, QColor(250, 250, 246));
    light.setColorAt(1.0, QColor(214, 214, 208));
    painter.fillRect(white, light);
}

// Starts at the left corner and draws the upper lid first, an order that the lashes in DrawEye
// rely on. The curve does not reach its control points: at 1.3 times halfHeight they bring the lid
// to 0.975 of it.
QPainterPath EyeShape(QPointF centre, double halfWidth, double halfHeight)
{
    QPainterPath eye;
    eye.moveTo(centre + QPointF(-halfWidth, 0));
    eye.cubicTo(centre + QPointF(-halfWidth * 0.5, -halfHeight * 1.3),
                centre + QPointF(halfWidth * 0.5, -halfHeight * 1.3),
                centre + QPointF(halfWidth, 0));
    eye.cubicTo(centre + QPointF(halfWidth * 0.5, halfHeight * 1.3),
                centre + QPointF(-halfWidth * 0.5, halfHeight * 1.3),
                centre + QPointF(-halfWidth, 0));
    return eye;
}

QPainterPath Star(QPointF centre, double outer, double rotation)
{
    QPainterPath path;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : outer * 0.4;
        // Ten corners 36 degrees apart alternate between the outer and the inner radius. As y
        // grows downwards, taking off 90 puts the first tip at the top when rotation is 0.
        const double angle = (rotation + point * 36.0 - 90.0) * 3.141592653589793 / 180.0;
        const QPointF p = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        if (point == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void DrawCrescentAndStar(QPainter &painter, QPointF centre, double size)
{
    // The crescent opens towards the fly, with the star in its opening.
    QPainterPath outer;
    outer.addEllipse(centre, size, size);
    QPainterPath inner;
    // With size 1 the cut-out reaches from -0.48 to 1.12. It passes the outer circle on the right,
    // which opens the crescent there, and leaves it 0.52 thick on the left.
    inner.addEllipse(centre + QPointF(size * 0.32, 0), size * 0.8, size * 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FlagRed);
    painter.drawPath(outer.subtracted(inner));
    // Turned by -18 degrees, the star has one tip pointing straight left, into the crescent.
    painter.drawPath(Star(centre + QPointF(size * 0.42, 0), size * 0.42, -18.0));
}

void DrawEye(QPainter &painter, QPointF centre, double halfWidth, double halfHeight)
{
    const QPainterPath eye = EyeShape(centre, halfWidth, halfHeight);
    // The eye's white lets the fields show through faintly; the iris holds the emblem.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawPath(eye);
    painter.save();
    // Takes the place of the panel's clip instead of narrowing it, so the eye has to lie within
    // the frame. The lids cut off the iris where it is taller than the opening.
    painter.setClipPath(eye);
    QRadialGradient iris(centre, halfHeight * 0.95);
    iris.setColorAt(0.0, QColor(255, 255, 255));
    iris.setColorAt(0.8, QColor(240, 240, 236));
    iris.setColorAt(1.0, QColor(120, 120, 120));
    painter.setBrush(iris);
    painter.drawEllipse(centre, halfHeight * 0.95, halfHeight * 0.95);
    DrawCrescentAndStar(painter, centre, halfHeight * 0.62);
    painter.restore();
    // The outline waits until the clip is lifted, or only the inner half of its line would show.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 20), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(eye);
    // Lashes along the upper lid, the first half of the outline.
    for (int lash = 1; lash < 8; ++lash) {
        // The seven lashes sit between 1/16 and 7/16 of the outline, clear of both corners. The
        // fourth, at t = 0.5, stands upright, and the others lean further out the nearer they are
        // to a corner.
        const double t = lash / 8.0;
        const QPointF root = eye.pointAtPercent(t * 0.5);
        const QPointF outward = QPointF((t - 0.5) * 1.6, -1.0);
        QPainterPath curl;
        curl.moveTo(root);
        curl.quadTo(root + outward * 6.0, root + outward * 9.0 + QPointF((t - 0.5) * 8.0, 2.0));
        painter.setPen(QPen(QColor(20, 20, 20), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(curl);
    }
}

void DrawInset(QPainter &painter, QPointF centre, double radius)
{
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    painter.save();
    painter.setClipPath(circle);
    // The square reaches 1.3 radii to each side, 1.05 above the centre and 1.55 below, so it fills
    // the circle and the portrait's lower part is cut off more than its top.
    DrawPortrait(painter, QRectF(centre.x() - radius * 1.3, centre.y() - radius * 1.05,
                                 radius * 2.6, radius * 2.6));
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(212, 176, 80), 2.4));
    painter.drawEllipse(centre, radius, radius);
}

void DrawStrip(QPainter &painter, const QRectF &strip, const QString &text, const QFont &font,
               const QColor &colour)
{
    painter.fillRect(strip, QColor(0, 0, 0, 150));
    QPainterPath path = TextPath(text, font);
    const QRectF bounds = path.boundingRect();
    // Long text shrinks to leave 5 free at each end, and short text is not enlarged: in a strip
    // 278 wide, text 335 wide is scaled by 0.8.
    const double scale = std::min(1.0, (strip.width() - 10) / bounds.width());
    QTransform place;
    place.translate(strip.center().x(), strip.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    path = place.map(path);
    painter.fillPath(path, colour);
}

} // namespace

void DrawFlagPanel(QPainter &painter, const QRectF &frame)
{
    painter.save();
    painter.setClipRect(frame);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFields(painter, frame);
    const QPointF centre = frame.center() + QPointF(0, 2);
    DrawEye(painter, centre, frame.width() * 0.3, frame.height() * 0.2);
    DrawRose(painter, frame.bottomLeft() + QPointF(36, -66), 24);
    DrawInset(painter, frame.topRight() + QPointF(-30, 52), 22);
    // The slogan: "Algeria in the heart, always".
    DrawStrip(painter, QRectF(frame.left(), frame.top(), frame.width(), 26),
              QStringLiteral("الجزائر في القلب دائما"),
              InstalledFont(QStringLiteral("Noto Kufi Arabic"), 16, QFont::Bold),
              QColor(255, 226, 120));
    // The strips come after the pictures and are partly see-through, so what lies under them shows
    // darkened.
    DrawStrip(painter, QRectF(frame.left(), frame.bottom() - 18, frame.width(), 18),
              QStringLiteral("إهداء إلى كل الجزائريين — أومبلن فلمورا"),
              InstalledFont(QStringLiteral("Noto Naskh Arabic"), 12), QColor(240, 240, 240));
    // Ends the clip before the border, whose line lies half outside the frame. The pen and brush
    // set after this stay with the caller's painter.
    painter.restore();
    painter.setPen(QPen(QColor(150, 150, 150), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}
