#pragma once

#include <QFont>
#include <QRect>

class QPainter;
class QPalette;

// The line of a masked edit box: one mask character for each character of the text. All
// mask characters are alike, so the line is laid out by arithmetic and only the characters
// that show are drawn, however long the text; a line edit's own password mode lays out and
// measures the whole text at every paint, a caret blink included.
class MaskedLine
{
public:
    void SetFont(const QFont &font, QChar mask);

    // Places the line in the box's contents, at their vertical centre as a line edit places
    // its text, and scrolls as a line edit does: a text that fits starts at the left; a
    // longer one keeps the cursor in view and fills the room up to its end.
    void Scroll(const QRect &contents, int length, int cursor);

    // In the box's coordinates, after the last Scroll: the caret position nearest to x, and
    // the character under it.
    int PositionAt(int x, int length) const;
    int CharacterAt(int x, int length) const;

    struct Selection
    {
        int start = 0;
        int end = 0;
    };
    // `painter` is clipped to the box's contents.
    void Paint(QPainter &painter, const QPalette &palette, int length, Selection selection) const;
    // The caret's rectangle before `position`, `width` pixels wide.
    QRectF Caret(int position, int width) const;
    QRectF Character(int position) const;

private:
    QFont font;
    QChar mask;
    qreal advance = 0;
    qreal ascent = 0;
    qreal descent = 0;
    int height = 0;
    QRect line;
    int scroll = 0;

    qreal Offset(int position) const { return line.x() - scroll + position * advance; }
};
