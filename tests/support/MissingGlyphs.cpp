/*
 * Lays the text out through TextLine and counts glyph index 0, the one fonts reserve for missing
 * characters, using the layout that the derived class can reach.
 */
#include "MissingGlyphs.h"

#include "qt/TextLine.h"

#include <QGlyphRun>

namespace {

class GlyphsOfLine : public TextLine
{
public:
    using TextLine::TextLine;

    int Missing() const
    {
        int missing = 0;
        for (const QGlyphRun &run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes())
                missing += glyph == 0 ? 1 : 0;
        return missing;
    }
};

} // namespace

int MissingGlyphs(const QFont &font, const QString &text)
{
    return GlyphsOfLine(font, text).Missing();
}
