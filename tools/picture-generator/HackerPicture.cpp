/*
 * Composes the picture back to front on a fixed 332 x 373 area: a black fill, two tilted text
 * windows, then the figure over them. PaintHackerPicture holds the whole composition for any
 * painter, and DrawHackerPicture runs it through the supersampling helper to get an image.
 */
#include "HackerPicture.h"

#include "Fonts.h"
#include "HackerScene.h"
#include "Supersampling.h"

#include <QLinearGradient>
#include <QStringList>

namespace {

// The frame is given as it lies before turning; the angle, in degrees, then turns it clockwise
// about its own centre.
struct TextWindow
{
    QRectF frame;
    double angle;
    QString title;
    QStringList lines;
};

void DrawTextWindow(QPainter &painter, const TextWindow &window)
{
    painter.save();
    painter.translate(window.frame.center());
    painter.rotate(window.angle);
    // The painter's origin is now the window's centre, so the frame is rebuilt around (0, 0) and
    // everything below is placed relative to it.
    const QRectF frame(-window.frame.width() / 2, -window.frame.height() / 2, window.frame.width(),
                       window.frame.height());
    // A faint glow around the window, as if it floated in the dark.
    for (int ring = 6; ring > 0; --ring) {
        // Pen widths run from 12 down to 2, so the faint strokes pile up near the edge and the
        // glow fades outwards.
        painter.setPen(QPen(QColor(60, 140, 255, 14), ring * 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
    }
    painter.setPen(QPen(QColor(170, 190, 220), 1.0));
    painter.setBrush(QColor(10, 14, 24, 235));
    painter.drawRect(frame);
    const QRectF titleBar(frame.left(), frame.top(), frame.width(), 11);
    QLinearGradient bar(titleBar.topLeft(), titleBar.topRight());
    bar.setColorAt(0.0, QColor(10, 36, 140));
    bar.setColorAt(1.0, QColor(90, 150, 230));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bar);
    painter.drawRect(titleBar);
    painter.setBrush(QColor(200, 200, 200));
    for (int button = 0; button < 3; ++button)
        painter.drawRect(QRectF(frame.right() - 10 - button * 9, frame.top() + 2, 7, 7));
    painter.setFont(InstalledFont(QStringLiteral("DejaVu Sans"), 7, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(titleBar.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, window.title);
    painter.setFont(InstalledFont(QStringLiteral("DejaVu Sans Mono"), 7));
    painter.setPen(QColor(120, 255, 140));
    // Baselines start 20 below the window's top and step by 9. Nothing clips the text, so it must
    // fit: six lines end at 65 in the window of height 78.
    double y = titleBar.bottom() + 9;
    for (const QString &line : window.lines) {
        painter.drawText(QPointF(frame.left() + 4, y), line);
        y += 9;
    }
    painter.restore();
}

} // namespace

void PaintHackerPicture(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, 332, 373), Qt::black);
    DrawTextWindow(painter,
                   {QRectF(8, 46, 150, 78),
                    -5.0,
                    QStringLiteral("C:\\WINDOWS\\system32"),
                    {QStringLiteral("C:\\>format c: /q"), QStringLiteral("Formatting 38162M"),
                     QStringLiteral("Format complete."), QStringLiteral("C:\\>setup.exe"),
                     QStringLiteral("Copying files... 42%"), QStringLiteral("C:\\>_")}});
    DrawTextWindow(painter,
                   {QRectF(186, 38, 140, 84),
                    6.0,
                    QStringLiteral("setup.log"),
                    {QStringLiteral("01001110 10110100"), QStringLiteral("boot.ini ....... ok"),
                     QStringLiteral("hal.dll ........ ok"), QStringLiteral("ntldr .......... ok"),
                     QStringLiteral("11010011 00101101"), QStringLiteral("partition 0 .. NTFS"),
                     QStringLiteral("done.")}});
    DrawHackerScene(painter);
}

QImage DrawHackerPicture()
{
    // The black fill covers the whole area, so dropping the alpha channel loses nothing.
    return RenderSupersampled(QSize(332, 373), 3, PaintHackerPicture)
        .convertToFormat(QImage::Format_RGB888);
}
