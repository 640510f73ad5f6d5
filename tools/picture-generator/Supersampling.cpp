/*
 * Shrinks a picture drawn with an enlarging painter, so `draw` works in the target's coordinates.
 */
#include "Supersampling.h"

QImage RenderSupersampled(QSize size, int factor, const std::function<void(QPainter &)> &draw)
{
    QImage large(size * factor, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    {
        // The painter must end before `large` is read for scaling.
        QPainter painter(&large);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(factor, factor);
        draw(painter);
    }
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
