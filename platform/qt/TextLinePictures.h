#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

class QPainter;
class TextLine;

// A text line as a label shows it, its rectangle filled and the line drawn at its top left,
// kept as a picture for each pair of colours it was drawn in: a label whose colour alternates
// copies a picture instead of blending its glyphs again. The pictures are of one line: whoever
// replaces the line, for a new text or font, clears them.
class TextLinePictures
{
public:
    // Shows `line` in `bounds` as filling them with `background` and drawing the line in `text`
    // would, clipped to them.
    void Draw(QPainter &painter, const TextLine &line, const QRect &bounds,
              const QColor &background, const QColor &text);
    void Clear() { pictures.clear(); }

private:
    struct Picture
    {
        QColor background;
        QColor text;
        QImage image;
    };
    // Two colours alternate; a few more keep a third from pushing them out.
    static constexpr std::size_t Kept = 4;
    std::vector<Picture> pictures;

    // Fills `bounds` with `background` and draws the line at their top left in `text`.
    static void Paint(QPainter &painter, const TextLine &line, const QRect &bounds,
                      const QColor &background, const QColor &text);
    static QImage Render(const TextLine &line, const QSize &size, qreal ratio,
                         QImage::Format format, const QColor &background, const QColor &text);
};
