#pragma once

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QString>

// The outlines of a line of text, one per glyph, shaped as a whole (so Arabic
// letters keep their joined forms) and placed with the baseline at y = 0 and
// the line starting at x = 0. Lets each letter be coloured on its own.
QList<QPainterPath> GlyphPaths(const QString &text, const QFont &font);

// All the glyphs of GlyphPaths() in one path.
QPainterPath TextPath(const QString &text, const QFont &font);
