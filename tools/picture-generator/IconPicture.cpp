#include "IconPicture.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>

namespace {

// The drawing is laid out on a 256-unit square.
constexpr double UnitsPerIcon = 256.0;

// Corners of the box: the near vertical edge in the middle, the front face
// turning away to the left, the side face to the right.
const QPointF NearTop(146, 74);
const QPointF NearBottom(146, 238);
const QPointF LeftTop(34, 50);
const QPointF LeftBottom(34, 206);
const QPointF RightTop(206, 52);
const QPointF RightBottom(206, 196);
const QPointF FarTop(94, 30);

const QPointF DiscCentre(184, 194);
constexpr double DiscRadius = 58;

struct Detail
{
    double outline; // outline width in units, at least one device pixel
    bool fine;      // room for the disc's rings and the panel's swoosh
    bool tiny;      // so few pixels that inner outlines would blot out the faces
};

QPointF Along(QPointF from, QPointF to, double t)
{
    return from + (to - from) * t;
}

// A point on the front face, u from its left edge to its near edge, v from top to bottom.
QPointF OnFront(double u, double v)
{
    return Along(Along(LeftTop, NearTop, u), Along(LeftBottom, NearBottom, u), v);
}

QPolygonF FrontQuad(double u0, double v0, double u1, double v1)
{
    return QPolygonF({OnFront(u0, v0), OnFront(u1, v0), OnFront(u1, v1), OnFront(u0, v1)});
}

void DrawShadow(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    QRadialGradient shadow(QPointF(0, 0), 1.0);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 150));
    shadow.setColorAt(0.55, QColor(0, 0, 0, 80));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(136, 232);
    painter.scale(118, 22);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
}

void DrawBox(QPainter &painter, const Detail &detail)
{
    const QColor edgeColour = detail.tiny ? QColor(70, 110, 160) : QColor(40, 70, 110);
    const QPen edge(edgeColour, detail.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(edge);

    QLinearGradient top(LeftTop, RightTop);
    top.setColorAt(0.0, QColor(214, 234, 252));
    top.setColorAt(1.0, QColor(170, 206, 240));
    painter.setBrush(top);
    painter.drawPolygon(QPolygonF({LeftTop, FarTop, RightTop, NearTop}));

    QLinearGradient side(NearTop, RightBottom);
    side.setColorAt(0.0, QColor(150, 192, 236));
    side.setColorAt(1.0, QColor(96, 146, 206));
    painter.setBrush(side);
    painter.drawPolygon(QPolygonF({NearTop, RightTop, RightBottom, NearBottom}));

    QLinearGradient front(LeftTop, NearBottom);
    front.setColorAt(0.0, QColor(255, 255, 255));
    front.setColorAt(0.7, QColor(236, 244, 252));
    front.setColorAt(1.0, QColor(200, 222, 246));
    painter.setBrush(front);
    painter.drawPolygon(QPolygonF({LeftTop, NearTop, NearBottom, LeftBottom}));

    // A light blue band across the top of the front face.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(126, 182, 238));
    const double inset = detail.outline / 200.0;
    painter.drawPolygon(FrontQuad(inset, 0.06, 1.0 - inset, 0.2));
}

void DrawPanel(QPainter &painter, const Detail &detail)
{
    const auto panelPen = [&detail](QColor colour) {
        return detail.tiny ? QPen(Qt::NoPen) : QPen(colour, detail.outline * 0.8);
    };
    painter.setPen(panelPen(QColor(120, 60, 10)));
    QLinearGradient orange(OnFront(0, 0.26), OnFront(0, 0.62));
    orange.setColorAt(0.0, QColor(255, 184, 64));
    orange.setColorAt(1.0, QColor(240, 116, 16));
    painter.setBrush(orange);
    painter.drawPolygon(FrontQuad(0.16, 0.28, 0.84, 0.64));
    QLinearGradient green(OnFront(0, 0.64), OnFront(0, 0.86));
    green.setColorAt(0.0, QColor(96, 200, 72));
    green.setColorAt(1.0, QColor(36, 140, 40));
    painter.setPen(panelPen(QColor(20, 80, 20)));
    painter.setBrush(green);
    painter.drawPolygon(FrontQuad(0.16, 0.64, 0.84, 0.86));
    if (!detail.fine)
        return;
    // A white swoosh over the orange, like a product logo.
    QPainterPath swoosh;
    swoosh.moveTo(OnFront(0.24, 0.56));
    swoosh.cubicTo(OnFront(0.4, 0.36), OnFront(0.6, 0.34), OnFront(0.78, 0.4));
    swoosh.cubicTo(OnFront(0.6, 0.42), OnFront(0.42, 0.48), OnFront(0.24, 0.56));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawPath(swoosh);
}

void DrawDisc(QPainter &painter, const Detail &detail)
{
    // The disc stands facing the viewer, turned a little, so it is a tall ellipse.
    const double rx = DiscRadius * 0.86;
    const double ry = DiscRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(DiscCentre + QPointF(-6, 6), rx, ry);

    QConicalGradient sheen(DiscCentre, 30);
    sheen.setColorAt(0.0, QColor(236, 238, 242));
    sheen.setColorAt(0.12, QColor(250, 214, 236));
    sheen.setColorAt(0.2, QColor(200, 236, 255));
    sheen.setColorAt(0.3, QColor(160, 166, 178));
    sheen.setColorAt(0.5, QColor(244, 246, 250));
    sheen.setColorAt(0.62, QColor(214, 252, 214));
    sheen.setColorAt(0.7, QColor(255, 244, 196));
    sheen.setColorAt(0.8, QColor(150, 156, 168));
    sheen.setColorAt(1.0, QColor(236, 238, 242));
    painter.setPen(QPen(QColor(90, 96, 110), detail.outline, Qt::SolidLine));
    painter.setBrush(sheen);
    painter.drawEllipse(DiscCentre, rx, ry);

    if (detail.fine) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 120), detail.outline * 0.6));
        painter.drawEllipse(DiscCentre, rx * 0.8, ry * 0.8);
        painter.drawEllipse(DiscCentre, rx * 0.55, ry * 0.55);
    }
    // The clear hub and the hole.
    painter.setPen(QPen(QColor(120, 126, 140), detail.outline * 0.7));
    painter.setBrush(QColor(214, 218, 226));
    painter.drawEllipse(DiscCentre, rx * 0.3, ry * 0.3);
    painter.setPen(QPen(QColor(90, 96, 110), detail.outline * 0.7));
    painter.setBrush(QColor(255, 255, 255, 0));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawEllipse(DiscCentre, rx * 0.12, ry * 0.12);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(DiscCentre, rx * 0.12, ry * 0.12);
}

// Qt's conversion rounds some colours differently on processors without SSE4.1,
// and the icon files are compared byte for byte, so it is done here in integers.
QImage Unpremultiplied(const QImage &premultiplied)
{
    QImage straight(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(straight.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const int alpha = qAlpha(from[x]);
            const auto channel = [alpha](int value) {
                return std::min(255, (value * 255 + alpha / 2) / alpha);
            };
            to[x] = alpha == 0 ? 0
                               : qRgba(channel(qRed(from[x])), channel(qGreen(from[x])),
                                       channel(qBlue(from[x])), alpha);
        }
    }
    return straight;
}

} // namespace

QImage DrawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size / UnitsPerIcon;
    painter.scale(scale, scale);
    const Detail detail{std::max(1.0 / scale, 3.0), size >= 48, size < 24};
    DrawShadow(painter);
    DrawBox(painter, detail);
    DrawPanel(painter, detail);
    DrawDisc(painter, detail);
    painter.end();
    return Unpremultiplied(icon);
}
