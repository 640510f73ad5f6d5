/*
 * Walks an area of a screenshot row by row, maps each position to the picture's pixel that belongs
 * there, and counts the mismatches. The first one, topmost and then leftmost, is put into words.
 */
#include "PictureComparison.h"

#include <cstdlib>

namespace {

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString Describe(QPoint at, QRgb seen, QPoint in, const QImage &picture)
{
    const QString expected =
        picture.valid(in) ? QColor(picture.pixel(in)).name() : QStringLiteral("nothing");
    return QStringLiteral("%1,%2 is %3, the picture's %4,%5 is %6")
        .arg(at.x())
        .arg(at.y())
        .arg(QColor(seen).name())
        .arg(in.x())
        .arg(in.y())
        .arg(expected);
}

} // namespace

PictureComparison ComparePicture(const QImage &shot, const QRect &area, const QImage &picture,
                                 QPoint origin, int tolerance)
{
    PictureComparison result;
    // Gives the picture one pixel format, without alpha, before its pixels are read.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // With the origin at 134,230, screen pixel 182,230 is compared with the picture's
            // 48,0.
            const QPoint at(x, y), in = at - origin;
            // A position outside the screenshot counts as differing and is described as black,
            // #000000.
            const QRgb seen = shot.valid(at) ? shot.pixel(at) : 0;
            if (rgb.valid(in) && shot.valid(at) && Near(seen, rgb.pixel(in), tolerance))
                continue;
            if (result.differing++ == 0)
                result.first = Describe(at, seen, in, rgb);
        }
    }
    return result;
}
