#pragma once

#include <QList>
#include <QString>

// One piece of a Qt date or time format pattern: a field such as "hh" or "AP",
// or literal text with its quotes taken off.
struct QtFormatToken
{
    bool field = false;
    // The field's letters as written, or the literal text.
    QString text;
    bool quoted = false;

    QChar Letter() const { return field ? text.at(0) : QChar(); }
};

// Qt reads only the date letters (d, M, y) as fields in a date format and only
// the time letters in a time format; the others are literal there.
enum class QtFormatKind
{
    Date,
    Time
};

// The pattern cut into tokens as Qt reads it when it formats a date or a time.
QList<QtFormatToken> TokenizeQtFormat(const QString &pattern, QtFormatKind kind);
