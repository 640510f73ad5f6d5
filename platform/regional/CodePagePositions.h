#pragma once

#include <QString>

// Positions in a text as a double-byte code page (Chinese, Japanese, Korean)
// counts them: one per character, two for a character that such a code page
// stores in two bytes, taken to be the East Asian wide and full-width ones.

// 1 or 2.
int PositionWidth(char32_t character);

// The character at a 1-based position. Past the end of the text stands the NUL
// that ends it. Both positions of a double-width character give that character.
char32_t CharacterAtPosition(const QString &text, int position);
