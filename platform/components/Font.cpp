/*
 * Setters compare before they write and call OnChange, where one is set, after the new value is in
 * place, so a listener reads the font as it now is.
 */
#include "Font.h"

template <class T> void TFont::Change(T &field, const T &value, bool metrics)
{
    if (field == value)
        return;
    field = value;
    if (OnChange)
        OnChange(metrics);
}

void TFont::SetName(const QString &value)
{
    Change(name, value);
}
void TFont::SetHeight(int value)
{
    Change(height, value);
}
void TFont::SetCharset(int value)
{
    Change(charset, value);
}
void TFont::SetColor(TColor value)
{
    Change(color, value, false);
}

void TFont::SetStyle(bool boldValue, bool italicValue)
{
    // Both flags are written before the one call, so a listener never sees half of a style change.
    if (bold == boldValue && italic == italicValue)
        return;
    bold = boldValue;
    italic = italicValue;
    if (OnChange)
        OnChange(true);
}

std::optional<int> CharsetFromName(const QString &name)
{
    // The match is exact, case included.
    if (name == QLatin1String("DEFAULT_CHARSET"))
        return DEFAULT_CHARSET;
    if (name == QLatin1String("HEBREW_CHARSET"))
        return HEBREW_CHARSET;
    if (name == QLatin1String("ARABIC_CHARSET"))
        return ARABIC_CHARSET;
    return std::nullopt;
}
