#pragma once

#include "Font.h"

#include <QFont>

// The line height of a font's design face, which sizes an edit box. The stand-ins are taller
// or shorter than the design faces at the same pixel height, so where the design face's line
// at that height is known, it is that; elsewhere it is the stand-in's own.
int DesignedLineHeight(const TFont &font);
// The stand-in for a font, made smaller where its line would overflow the design face's line
// and the 2-pixel margins above and below it that an edit box gives the text inside its
// sunken edge, so that no glyph is cut. A smaller size only where it has to be: thin strokes
// fade as the size goes down.
QFont FaceWithinLine(const TFont &font);
