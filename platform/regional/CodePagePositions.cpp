/*
 * Maps 1-based code-page positions to characters by adding up widths taken from ICU's East Asian
 * width property.
 */
#include "CodePagePositions.h"

#include <QList>

#include <unicode/uchar.h>

int PositionWidth(char32_t character)
{
    const int width =
        u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

char32_t CharacterAtPosition(const QString &text, int position)
{
    if (position < 1)
        return U'\0';
    int lastPosition = 0;
    // Whole code points are walked, so a surrogate pair counts as one character. Widths 1, 2, 1
    // end at positions 1, 3 and 4, so position 2 gives the second character.
    for (const char32_t character : text.toUcs4()) {
        lastPosition += PositionWidth(character);
        if (position <= lastPosition)
            return character;
    }
    return U'\0';
}
