/*
 * Lays out a row of equal mask characters by multiplying one character's advance, so the length of
 * the text adds no measuring. SetFont has to come first, then Scroll; Scroll sets the line
 * rectangle and the scroll offset, and hit tests, caret and painting all turn positions into x
 * from these two through Offset. The text is not kept here, so callers pass its length each time,
 * the same one that Scroll was given.
 */
#include "MaskedLine.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QtMath>
#include <algorithm>

namespace {

// A line edit keeps its text this far from the contents' sides.
constexpr int SideMargin = 2;

} // namespace

void MaskedLine::SetFont(const QFont &value, QChar maskCharacter)
{
    font = value;
    mask = maskCharacter;
    const QFontMetricsF metrics(font);
    advance = metrics.horizontalAdvance(mask);
    ascent = metrics.ascent();
    descent = metrics.descent();
    const QFontMetrics whole(font);
    height = std::max(whole.boundingRect(QString(mask)).height(), whole.height());
}

void MaskedLine::Scroll(const QRect &contents, int length, int cursor)
{
    // The added 1 rounds an odd spare pixel downwards: contents 20 high and a line of 15 leave 5,
    // and the line starts 3 down.
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    line = QRect(contents.x() + SideMargin, top, contents.width() - 2 * SideMargin, height);
    const int cursorX = qRound(cursor * advance);
    const int used = qRound(length * advance) + 1;
    if (used <= line.width())
        scroll = 0;
    else if (cursorX - scroll >= line.width())
        scroll = cursorX - line.width() + 1;
    else if (cursorX - scroll < 0 && scroll < used)
        scroll = cursorX;
    else if (used - scroll < line.width())
        scroll = used - line.width() + 1;
    else
        scroll = std::max(0, scroll);
}

int MaskedLine::PositionAt(int x, int length) const
{
    if (advance <= 0)
        return 0;
    const qreal characters = (x - Offset(0)) / advance;
    // Rounds to the nearer gap where CharacterAt rounds down: with an advance of 8, a point 13
    // into the text is caret position 2 but character 1.
    return std::clamp(qRound(characters), 0, length);
}

int MaskedLine::CharacterAt(int x, int length) const
{
    // An empty text would give the clamp below an upper bound of -1, under its lower one.
    if (advance <= 0 || length == 0)
        return 0;
    return std::clamp(qFloor((x - Offset(0)) / advance), 0, length - 1);
}

void MaskedLine::Paint(QPainter &painter, const QPalette &palette, int length,
                       Selection selection) const
{
    if (advance <= 0 || length == 0)
        return;
    // Only the characters that reach into the line's room, one more on each side for
    // glyphs wider than their advance.
    const int first = std::clamp(qFloor(scroll / advance) - 1, 0, length);
    const int last = std::clamp(qCeil((scroll + line.width()) / advance) + 1, first, length);
    const auto run = [&](const QColor &colour) {
        painter.setPen(colour);
        painter.drawText(QPointF(Offset(first), line.y() + ascent), QString(last - first, mask));
    };
    painter.setFont(font);
    if (selection.start >= selection.end) {
        run(palette.color(QPalette::Text));
        return;
    }
    // As Qt's text layout draws a selection: whole pixels of highlight, and in them the line
    // in the highlighted text's colour, a neighbour's overhang included.
    const QRect band = QRectF(Offset(selection.start), line.y(),
                              (selection.end - selection.start) * advance, ascent + descent)
                           .toAlignedRect();
    painter.save();
    // The painter needs a clip already set: without one this region is empty, and both runs would
    // be clipped away.
    const QRegion all = painter.clipRegion();
    painter.setClipRegion(all.subtracted(band));
    run(palette.color(QPalette::Text));
    painter.setClipRegion(all.intersected(band));
    painter.fillRect(band, palette.brush(QPalette::Highlight));
    run(palette.color(QPalette::HighlightedText));
    painter.restore();
}

QRectF MaskedLine::Caret(int position, int width) const
{
    return {Offset(position), qreal(line.y()), qreal(width), ascent + descent};
}

QRectF MaskedLine::Character(int position) const
{
    return {Offset(position), qreal(line.y()), advance, ascent + descent};
}
