#pragma once

#include "components/Font.h"

#include <QFont>

// The installed face that stands in for a design face, at the design's pixel height.
QFont ToQFont(const TFont &font);
// The face that Arabic text of a font is drawn in: the design faces have no Arabic.
QFont ArabicFace(const QFont &font);
// Whether a character belongs to the Arabic script.
bool IsArabic(QChar c);
