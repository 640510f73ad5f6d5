/*
 * Holds one value from a window description together with its kind. The named constructors set the
 * kind and the one field that belongs to it, leaving the others at zero or empty. The As methods
 * throw unless the kind fits, so a number is never converted to text or the reverse.
 */
#include "DescriptionValue.h"

#include "Exception.h"
#include "texts/PlatformTexts.h"

DescriptionValue::DescriptionValue(Kind kind, int integer, const QString &text,
                                   const QStringList &names)
    : kind(kind), integer(integer), text(text), names(names)
{}

DescriptionValue DescriptionValue::Integer(int value)
{
    return {Kind::Integer, value, {}, {}};
}
DescriptionValue DescriptionValue::Text(const QString &value)
{
    return {Kind::Text, 0, value, {}};
}
// Shares the text field with Text; only the kind tells a quoted 'Red' from the bare word Red.
DescriptionValue DescriptionValue::Name(const QString &value)
{
    return {Kind::Name, 0, value, {}};
}
DescriptionValue DescriptionValue::Set(const QStringList &value)
{
    return {Kind::Set, 0, {}, value};
}

int DescriptionValue::AsInteger() const
{
    if (kind != Kind::Integer)
        throw Exception(PlatformTexts::InvalidPropertyValue());
    return integer;
}

// The reference points into this value and must not be used after it is gone.
const QString &DescriptionValue::AsText() const
{
    if (kind != Kind::Text)
        throw Exception(PlatformTexts::InvalidPropertyValue());
    return text;
}

const QString &DescriptionValue::AsName() const
{
    if (kind != Kind::Name)
        throw Exception(PlatformTexts::InvalidPropertyValue());
    return text;
}

const QStringList &DescriptionValue::AsSet() const
{
    if (kind != Kind::Set)
        throw Exception(PlatformTexts::InvalidPropertyValue());
    return names;
}

// True and False have no kind of their own: the parser yields them as names. Letter case is
// ignored, so TRUE works too, while the quoted text 'True', the integer 1 and other names throw.
bool DescriptionValue::AsBoolean() const
{
    if (kind == Kind::Name && text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (kind == Kind::Name && text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    throw Exception(PlatformTexts::InvalidPropertyValue());
}
