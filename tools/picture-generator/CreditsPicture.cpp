/*
 * Paints the collage into fixed bands, each split into a left and a right half, and then adds
 * grain. DrawCollage sets the order, in which later drawing covers earlier. The helpers here work
 * in picture coordinates and leave the pen and brush as they last set them, so a new helper must
 * set its own before drawing. DrawCartoon also moves the origin and the clip, and so saves and
 * restores the painter.
 */
#include "CreditsPicture.h"

#include "FlagPanel.h"
#include "Fonts.h"
#include "GlyphPaths.h"
#include "HackerPicture.h"
#include "Noise.h"
#include "PixelShading.h"
#include "Portrait.h"
#include "Supersampling.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

constexpr int PictureWidth = 575;
constexpr int PictureHeight = 579;

// Two columns and four bands. The top three and bottom two rows never show in
// the window, so the bands keep clear of them.
constexpr double Margin = 6.0;
// Two columns fill the width exactly: the right one starts at 6 + 278 + 7 = 291 and ends at 569,
// which leaves the same margin of 6 as on the left.
constexpr double ColumnWidth = 278.0;
constexpr double RightColumn = Margin + ColumnWidth + 7.0;
// Each band starts 6 below the end of the one before: this one ends at 86 and the next starts at
// 92. The last ends at 572 of 579, so a change of one height means moving the bands under it.
const QRectF SignatureBand(Margin, 6, PictureWidth - 2 * Margin, 80);
const QRectF PictureBand(Margin, 92, PictureWidth - 2 * Margin, 218);
const QRectF NameBand(Margin, 316, PictureWidth - 2 * Margin, 68);
const QRectF PanelBand(Margin, 390, PictureWidth - 2 * Margin, 182);

QRectF LeftHalf(const QRectF &band)
{
    return QRectF(band.left(), band.top(), ColumnWidth, band.height());
}

QRectF RightHalf(const QRectF &band)
{
    return QRectF(RightColumn, band.top(), ColumnWidth, band.height());
}

// Scales a path to fit `box` (never enlarging past `largest`) and centres it there.
QPainterPath Fitted(const QPainterPath &path, const QRectF &box, double largest = 1.0)
{
    const QRectF bounds = path.boundingRect();
    // The smaller ratio keeps the proportions and lets both sides fit. A path 508 wide in a box
    // 254 wide gets 0.5, if the height asks for no less. The path must have some width and height,
    // as both are divisors.
    const double scale =
        std::min({largest, box.width() / bounds.width(), box.height() / bounds.height()});
    // The steps act on the path in reverse order: its centre goes to the origin, it is scaled
    // there, and then it is moved to the middle of the box.
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    return place.map(path);
}

void DrawBanner(QPainter &painter, const QRectF &band)
{
    QLinearGradient dark(band.topLeft(), band.bottomLeft());
    dark.setColorAt(0.0, QColor(58, 58, 62));
    dark.setColorAt(0.5, QColor(16, 16, 18));
    dark.setColorAt(1.0, QColor(40, 40, 44));
    painter.setPen(QPen(QColor(190, 160, 90), 1.6));
    painter.setBrush(dark);
    painter.drawRoundedRect(band, 8, 8);
    // The inner line is drawn without a brush, or it would paint over the gradient.
    painter.setPen(QPen(QColor(190, 160, 90, 110), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(band.adjusted(4, 4, -4, -4), 5, 5);
}

// The signature: the Arabic name in slanted script, its letters red and green in turn,
// with a flourish beneath.
void DrawSignature(QPainter &painter, const QRectF &box)
{
    const QFont font = InstalledFont(QStringLiteral("Amiri"), 46, QFont::Bold, true);
    // Separate glyphs allow a colour for each. They share one transform, taken from their united
    // bounds, so their places in the word are kept.
    const QList<QPainterPath> glyphs = GlyphPaths(QStringLiteral("أومبلن فلمورا"), font);
    QRectF bounds;
    for (const QPainterPath &glyph : glyphs)
        bounds = bounds.united(glyph.boundingRect());
    // The bottom gives up 16 instead of 4 to make room for the flourish, whose curve is steered by
    // points up to 12 below the letters.
    const QRectF target = box.adjusted(14, 4, -14, -16);
    // Unlike Fitted, this has no upper limit, so the signature is enlarged too when the box allows
    // it.
    const double scale =
        std::min(target.width() / bounds.width(), target.height() / bounds.height());
    QTransform place;
    place.translate(target.center().x(), target.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QColor red(232, 34, 40);
    const QColor green(40, 196, 70);
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        const QPainterPath glyph = place.map(glyphs[index]);
        // The path is already scaled, so the outline stays 1.4 wide at any size. The fill then
        // covers its inner half.
        painter.strokePath(glyph, QPen(QColor(255, 255, 255, 200), 1.4));
        painter.fillPath(glyph, index % 2 == 0 ? red : green);
    }
    QPainterPath flourish;
    const QRectF placed = place.mapRect(bounds);
    flourish.moveTo(placed.left() + 6, placed.bottom() + 4);
    flourish.cubicTo(placed.left() + placed.width() * 0.3, placed.bottom() + 12,
                     placed.left() + placed.width() * 0.7, placed.bottom() - 2, placed.right() + 4,
                     placed.bottom() + 6);
    // The ink runs along the placed letters, from green at the left to red at the right.
    QLinearGradient ink(placed.bottomLeft(), placed.bottomRight());
    ink.setColorAt(0.0, green);
    ink.setColorAt(1.0, red);
    painter.strokePath(flourish, QPen(QBrush(ink), 2.2, Qt::SolidLine, Qt::RoundCap));
}

// The full name in block capitals, striped green, white and red from top to bottom.
void DrawStripedName(QPainter &painter, const QRectF &box)
{
    const QFont font = InstalledFont(QStringLiteral("DejaVu Sans"), 40, QFont::Black);
    const QPainterPath name =
        Fitted(TextPath(QStringLiteral("OMBLEN VELMORA"), font), box.adjusted(12, 12, -12, -12));
    const QRectF bounds = name.boundingRect();
    // The gradient spans the letters' own bounds, not the box, so the three stripes divide the
    // letters evenly whatever scale Fitted chose.
    QLinearGradient stripes(bounds.topLeft(), bounds.bottomLeft());
    stripes.setColorAt(0.0, QColor(0, 140, 70));
    stripes.setColorAt(0.34, QColor(0, 160, 80));
    // Two stops only 0.001 apart make a sharp edge; further apart, the green would blend into the
    // white.
    stripes.setColorAt(0.341, QColor(250, 250, 250));
    stripes.setColorAt(0.659, QColor(250, 250, 250));
    stripes.setColorAt(0.66, QColor(226, 24, 44));
    stripes.setColorAt(1.0, QColor(200, 10, 34));
    // Shadow, outline and fill go from back to front, so the fill hides the inner half of the
    // outline.
    painter.strokePath(name.translated(2, 2), QPen(QColor(0, 0, 0, 160), 3.0));
    painter.strokePath(name, QPen(QColor(10, 10, 10), 2.2));
    painter.fillPath(name, stripes);
}

void DrawFramed(QPainter &painter, const QRectF &frame)
{
    painter.setPen(QPen(QColor(170, 170, 170), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

void DrawCartoon(QPainter &painter, const QRectF &frame)
{
    painter.fillRect(frame, Qt::black);
    // The part of the login picture that holds the figure, monitor and windows.
    const QRectF source(0, 30, 332, 276);
    // For a frame of 278 x 218 the ratios are 0.84 and 0.79. The height decides, and the source
    // comes out about 262 wide, with some 8 to spare on either side.
    const double scale = std::min(frame.width() / source.width(), frame.height() / source.height());
    painter.save();
    painter.setClipRect(frame);
    // Puts the scaled centre of the source on the centre of the frame; the translation comes
    // before the scaling, so it is in frame units.
    painter.translate(frame.center().x() - source.center().x() * scale,
                      frame.center().y() - source.center().y() * scale);
    painter.scale(scale, scale);
    PaintHackerPicture(painter);
    painter.restore();
}

void DrawCollage(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, PictureWidth, PictureHeight), QColor(52, 52, 54));
    DrawBanner(painter, SignatureBand);
    DrawSignature(painter, LeftHalf(SignatureBand));
    DrawSignature(painter, RightHalf(SignatureBand));

    // The frames are drawn after the pictures, whose edges would otherwise cover the inner half of
    // the line.
    DrawPortrait(painter, LeftHalf(PictureBand));
    DrawFramed(painter, LeftHalf(PictureBand));
    DrawCartoon(painter, RightHalf(PictureBand));
    DrawFramed(painter, RightHalf(PictureBand));

    DrawBanner(painter, NameBand);
    DrawStripedName(painter, LeftHalf(NameBand));
    DrawStripedName(painter, RightHalf(NameBand));

    DrawFlagPanel(painter, LeftHalf(PanelBand));
    DrawFlagPanel(painter, RightHalf(PanelBand));
}

// A little grain over the whole, like a printed and scanned collage.
void AddGrain(QImage &image)
{
    // The fixed seed gives the same grain on every run.
    const Noise grain(31);
    ShadeEachPixel(image, [&grain](double x, double y, Rgb under) {
        // The same amount goes to all three channels, so the grain changes lightness and adds no
        // tint.
        const double noise = 0.025 * grain.Value(x * 0.9, y * 0.9);
        return under + Rgb{noise, noise, noise};
    });
}

} // namespace

QImage DrawCreditsPicture()
{
    QImage image = RenderSupersampled(QSize(PictureWidth, PictureHeight), 2, DrawCollage)
                       .convertToFormat(QImage::Format_RGB32);
    // Grain is added at the final size; put in before the scaling down, it would be partly
    // averaged away.
    AddGrain(image);
    return image.convertToFormat(QImage::Format_RGB888);
}
