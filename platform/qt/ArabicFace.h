#pragma once

#include <QFont>
#include <QString>

// The face that an Arabic run of a font is drawn in, the design faces having no Arabic: the
// first of Debian's Arabic faces, narrowest first, that has every letter of the run in the
// font's style, or else upright. The font itself when none is installed.
QFont ArabicFace(const QFont &font, const QString &run);
// Whether a character belongs to the Arabic script.
bool IsArabic(QChar c);
