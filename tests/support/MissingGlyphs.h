#pragma once

class QFont;
class QString;

// How many glyphs of the text, laid out in the font as a label draws it, are the empty box of
// a face that lacks the character.
int MissingGlyphs(const QFont &font, const QString &text);
