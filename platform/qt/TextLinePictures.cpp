#include "TextLinePictures.h"

#include "TextLine.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Drawn in the format of the surface it is shown on, glyphs blend into a picture exactly as
// they would into the surface; copying the picture then changes no pixel.
QImage::Format FormatOf(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (const auto *image = dynamic_cast<const QImage *>(engine ? engine->paintDevice() : nullptr))
        return image->format();
    return QImage::Format_ARGB32_Premultiplied;
}

// A picture is copied pixel for pixel only where the line's pixels fall on whole device
// pixels of it: an opaque background, a whole ratio and a move by whole pixels.
bool Copyable(const QPainter &painter, const QColor &background, qreal ratio)
{
    const QTransform &transform = painter.deviceTransform();
    return background.alpha() == 255 && ratio == std::floor(ratio) &&
           transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

} // namespace

void TextLinePictures::Draw(QPainter &painter, const TextLine &line, const QRect &bounds,
                            const QColor &background, const QColor &text)
{
    if (bounds.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    if (!Copyable(painter, background, ratio)) {
        painter.save();
        painter.setClipRect(bounds, Qt::IntersectClip);
        Paint(painter, line, bounds, background, text);
        painter.restore();
        return;
    }
    const QImage::Format format = FormatOf(painter);
    const auto fits = [&](const Picture &picture) {
        return picture.background == background && picture.text == text &&
               picture.image.deviceIndependentSize() == QSizeF(bounds.size()) &&
               picture.image.devicePixelRatio() == ratio && picture.image.format() == format;
    };
    auto found = std::find_if(pictures.begin(), pictures.end(), fits);
    if (found == pictures.end()) {
        if (pictures.size() == Kept)
            pictures.erase(pictures.begin());
        pictures.push_back(
            {background, text, Render(line, bounds.size(), ratio, format, background, text)});
        found = pictures.end() - 1;
    }
    painter.drawImage(bounds.topLeft(), found->image);
}

QImage TextLinePictures::Render(const TextLine &line, const QSize &size, qreal ratio,
                                QImage::Format format, const QColor &background, const QColor &text)
{
    QImage image((QSizeF(size) * ratio).toSize(), format);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    Paint(painter, line, QRect(QPoint(0, 0), size), background, text);
    painter.end();
    return image;
}

void TextLinePictures::Paint(QPainter &painter, const TextLine &line, const QRect &bounds,
                             const QColor &background, const QColor &text)
{
    painter.fillRect(bounds, background);
    painter.setPen(text);
    line.Draw(painter, bounds.topLeft());
}
