/*
 * Lays a text out once, in the constructor, as a single unwrapped line with Arabic stretches in a
 * font of their own; Size() and Draw() then only read that layout.
 */
#include "TextLine.h"

#include "ArabicFace.h"

#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace {

// Arabic runs, blanks between Arabic words included, are drawn in the Arabic face.
QList<QTextLayout::FormatRange> ArabicRuns(const QFont &font, const QString &text)
{
    QList<QTextLayout::FormatRange> runs;
    for (int i = 0; i < text.size();) {
        if (!IsArabic(text.at(i))) {
            ++i;
            continue;
        }
        // The end moves only past Arabic characters, so blanks count once another Arabic one
        // follows: two Arabic letters, a blank, one more, a blank and a Latin letter give a run of
        // 4.
        int end = i + 1;
        for (int next = end; next < text.size(); ++next) {
            if (IsArabic(text.at(next)))
                end = next + 1;
            else if (!text.at(next).isSpace())
                break;
        }
        QTextCharFormat arabic;
        arabic.setFont(ArabicFace(font, text.mid(i, end - i)));
        runs.append({i, end - i, arabic});
        i = end;
    }
    return runs;
}

} // namespace

TextLine::TextLine(const QFont &font, const QString &text) : layout(text, font)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setFormats(ArabicRuns(font, text));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

QSize TextLine::Size() const
{
    if (layout.lineCount() == 0)
        return {0, QFontMetrics(layout.font()).height()};
    const QTextLine line = layout.lineAt(0);
    // Rounded up so that a fraction of a pixel is not cut off: a width of 40.2 gives 41.
    return {int(std::ceil(line.naturalTextWidth())), int(std::ceil(line.height()))};
}

void TextLine::Draw(QPainter &painter, const QPoint &topLeft) const
{
    layout.draw(&painter, topLeft);
}
