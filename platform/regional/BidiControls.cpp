/*
 * Recognises the bidirectional control characters by their code points and strips them from a copy
 * of a text.
 */
#include "BidiControls.h"

bool IsBidiControl(QChar character)
{
    const char16_t c = character.unicode();
    return c == u'\u200E' || c == u'\u200F' || c == u'\u061C' ||
           (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
}

QString WithoutBidiControls(const QString &text)
{
    QString kept = text;
    kept.removeIf(IsBidiControl);
    return kept;
}
