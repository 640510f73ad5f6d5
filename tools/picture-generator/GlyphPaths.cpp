/*
 * Turns one line of text into outlines: QTextLayout shapes it, and each run's raw font supplies
 * the glyph paths, which TextPath can merge.
 */
#include "GlyphPaths.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

QList<QPainterPath> GlyphPaths(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Only one line is created, so it must be wide enough never to wrap.
    line.setLineWidth(1.0e6);
    layout.endLayout();
    QList<QPainterPath> paths;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype index = 0; index < indexes.size(); ++index) {
            QPainterPath glyph = raw.pathForGlyph(indexes[index]);
            // Layout positions count from the top of the line; subtracting the ascent moves the
            // baseline to y = 0.
            glyph.translate(positions[index] - QPointF(0, line.ascent()));
            // Joined Arabic letters overlap; the overlaps must stay filled.
            glyph.setFillRule(Qt::WindingFill);
            // Blank glyphs such as spaces are dropped, so list positions don't match character
            // positions.
            if (!glyph.isEmpty())
                paths.append(glyph);
        }
    }
    return paths;
}

QPainterPath TextPath(const QString &text, const QFont &font)
{
    QPainterPath whole;
    // The merged path needs its own winding rule, since the default odd-even rule would cut holes
    // where glyphs overlap.
    whole.setFillRule(Qt::WindingFill);
    for (const QPainterPath &glyph : GlyphPaths(text, font))
        whole.addPath(glyph);
    return whole;
}
