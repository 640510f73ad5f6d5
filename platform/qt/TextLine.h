#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QTextLayout>

class QPainter;

// One line of text laid out left to right, Arabic runs inside it right to left.
// Measuring and drawing share the layout, so a label's size is that of the text
// as drawn, fallback fonts and trailing blanks included.
class TextLine
{
public:
    TextLine(const QFont &font, const QString &text);
    QSize Size() const;
    void Draw(QPainter &painter, const QPoint &topLeft) const;

protected:
    // Open to the tests, which look at the glyphs drawn.
    QTextLayout layout;
};
