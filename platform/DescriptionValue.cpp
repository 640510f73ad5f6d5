/*
 * Holds one value as an integer, a text, a name or a set of names, tagged with its kind. The
 * factories set the kind and the one field that goes with it, and the As accessors check the kind
 * before they hand the field out. A value used as the wrong kind therefore raises an Exception
 * instead of giving a default.
 */
#include "DescriptionValue.h"

#include "Exception.h"
#include "Messages.h"

DescriptionValue DescriptionValue::Integer(int value)
{
    DescriptionValue v;
    v.kind = Kind::Integer;
    v.integer = value;
    return v;
}

DescriptionValue DescriptionValue::Text(const QString &value)
{
    DescriptionValue v;
    v.kind = Kind::Text;
    v.text = value;
    return v;
}

DescriptionValue DescriptionValue::Name(const QString &value)
{
    DescriptionValue v;
    v.kind = Kind::Name;
    // Names share this field with texts; the kind alone tells them apart, so AsText refuses a
    // name.
    v.text = value;
    return v;
}

DescriptionValue DescriptionValue::Set(const QStringList &value)
{
    DescriptionValue v;
    v.kind = Kind::Set;
    v.names = value;
    return v;
}

int DescriptionValue::AsInteger() const
{
    if (kind != Kind::Integer)
        throw Exception(Messages::InvalidPropertyValue());
    return integer;
}

const QString &DescriptionValue::AsText() const
{
    if (kind != Kind::Text)
        throw Exception(Messages::InvalidPropertyValue());
    return text;
}

const QString &DescriptionValue::AsName() const
{
    if (kind != Kind::Name)
        throw Exception(Messages::InvalidPropertyValue());
    return text;
}

const QStringList &DescriptionValue::AsSet() const
{
    if (kind != Kind::Set)
        throw Exception(Messages::InvalidPropertyValue());
    return names;
}

// Only a name counts, in either case of letters: the name TRUE gives true, while the text "True"
// or the integer 1 raises.
bool DescriptionValue::AsBoolean() const
{
    if (kind == Kind::Name && text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (kind == Kind::Name && text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    throw Exception(Messages::InvalidPropertyValue());
}
