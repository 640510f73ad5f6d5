/*
 * Turns the values of a window description into the colours, bounds, fonts and positions that
 * components hold. A value of the wrong kind fails inside DescriptionValue's own accessors, while
 * an unknown name or set member fails through InvalidValue, so both end in the property-value
 * failure. ReadBounds and ReadFont answer an unknown property name with false instead, and leave
 * it to the caller to decide what that means.
 */
#include "PropertyValues.h"

#include "DescriptionValue.h"
#include "Exception.h"
#include "components/Font.h"
#include "components/Form.h"
#include "texts/PlatformTexts.h"

namespace {

[[noreturn]] void InvalidValue()
{
    throw Exception(PlatformTexts::InvalidPropertyValue());
}

int ReadCharset(const DescriptionValue &value)
{
    // A number is taken as it is, without a range check. Anything else must be a name, since
    // AsName raises for a text or a set.
    if (value.ValueKind() == DescriptionValue::Kind::Integer)
        return value.AsInteger();
    if (const auto charset = CharsetFromName(value.AsName()))
        return *charset;
    InvalidValue();
}

void ReadStyle(TFont &font, const DescriptionValue &value)
{
    // Both flags start cleared and reach the font together at the end. An empty set therefore
    // means neither bold nor italic, and an unknown style raises before the font is touched.
    bool bold = false;
    bool italic = false;
    for (const QString &style : value.AsSet()) {
        if (style == QLatin1String("fsBold"))
            bold = true;
        else if (style == QLatin1String("fsItalic"))
            italic = true;
        else
            InvalidValue();
    }
    font.SetStyle(bold, italic);
}

} // namespace

TColor ReadColor(const DescriptionValue &value)
{
    if (value.ValueKind() == DescriptionValue::Kind::Integer)
        return value.AsInteger();
    if (const auto color = ColorFromName(value.AsName()))
        return *color;
    InvalidValue();
}

bool ReadBounds(const QString &property, const DescriptionValue &value, QRect &bounds)
{
    // Moving an edge keeps the size and setting a size keeps the corner, so the four properties
    // can arrive in any order. QRect::setLeft would change the width instead.
    if (property == QLatin1String("Left"))
        bounds.moveLeft(value.AsInteger());
    else if (property == QLatin1String("Top"))
        bounds.moveTop(value.AsInteger());
    else if (property == QLatin1String("Width"))
        bounds.setWidth(value.AsInteger());
    else if (property == QLatin1String("Height"))
        bounds.setHeight(value.AsInteger());
    else
        return false;
    return true;
}

bool ReadFont(TFont &font, const QString &part, const DescriptionValue &value)
{
    if (part == QLatin1String("Name"))
        font.SetName(value.AsText());
    else if (part == QLatin1String("Height"))
        font.SetHeight(value.AsInteger());
    else if (part == QLatin1String("Charset"))
        font.SetCharset(ReadCharset(value));
    else if (part == QLatin1String("Color"))
        font.SetColor(ReadColor(value));
    else if (part == QLatin1String("Style"))
        ReadStyle(font, value);
    else
        return false;
    return true;
}

TPosition ReadPosition(const DescriptionValue &value)
{
    if (value.AsName() == QLatin1String("poDesigned"))
        return TPosition::poDesigned;
    if (value.AsName() == QLatin1String("poDesktopCenter"))
        return TPosition::poDesktopCenter;
    InvalidValue();
}
