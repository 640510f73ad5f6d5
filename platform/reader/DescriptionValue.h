#pragma once

#include <QString>
#include <QStringList>

// One property value of a window description: a number, a quoted text, a name
// (True, clBlack, FormCreate ...) or a set of names ([fsBold, fsItalic]).
class DescriptionValue
{
public:
    enum class Kind
    {
        Integer,
        Text,
        Name,
        Set
    };

    static DescriptionValue Integer(int value);
    static DescriptionValue Text(const QString &value);
    static DescriptionValue Name(const QString &value);
    static DescriptionValue Set(const QStringList &value);

    Kind ValueKind() const { return kind; }

    // Each of these raises the property-value failure when the value is of another kind.
    int AsInteger() const;
    const QString &AsText() const;
    const QString &AsName() const;
    const QStringList &AsSet() const;
    bool AsBoolean() const;

private:
    DescriptionValue(Kind kind, int integer, const QString &text, const QStringList &names);

    Kind kind = Kind::Integer;
    int integer = 0;
    QString text;
    QStringList names;
};
