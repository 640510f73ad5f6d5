/*
 * Derives the regional items from a Qt locale's own format strings. The constructor tokenizes the
 * long time format and the short date format once; the item methods then look up fields by letter,
 * compare their places or collect the literal text between them. Names and marker texts come from
 * the locale itself, with the time format deciding the markers' case. An item whose fields are
 * absent is an empty optional, so that the choice of a default stays with the caller.
 */
#include "LocaleRegionalItems.h"

#include "BidiControls.h"
#include "DayPeriodFields.h"

namespace {

constexpr qsizetype none = -1;

qsizetype FindField(const QList<QtFormatToken> &tokens, QStringView letters, qsizetype from = 0)
{
    // A start past the last token finds nothing, so callers can pass the index after a field
    // without checking it.
    for (qsizetype i = from; i < tokens.size(); ++i) {
        if (tokens[i].field && letters.contains(tokens[i].Letter()))
            return i;
    }
    return none;
}

qsizetype FindHour(const QList<QtFormatToken> &tokens)
{
    return FindField(tokens, u"hH");
}

qsizetype FindMarker(const QList<QtFormatToken> &tokens)
{
    // Day periods count as markers, which works because the constructor has already turned their
    // letters into fields.
    return FindField(tokens, u"aAbB");
}

// The literal text between two tokens; none when a field lies between them.
std::optional<QString> TextBetween(const QList<QtFormatToken> &tokens, qsizetype first,
                                   qsizetype second)
{
    // Adjacent fields, as in "hmm", give an empty text and not an absent one, and CharacterItem
    // makes NUL of that.
    if (first == none || second == none)
        return std::nullopt;
    QString text;
    for (qsizetype i = first + 1; i < second; ++i) {
        if (tokens[i].field)
            return std::nullopt;
        text += tokens[i].text;
    }
    return text;
}

bool IsDateLetter(QChar c)
{
    const QChar lower = c.toLower();
    return lower == u'd' || lower == u'm' || lower == u'y';
}

// Literal text in the d/m/y pattern's own quoting, so that it stays literal there.
QString PatternLiteral(const QtFormatToken &token)
{
    // Quoted text goes back whole unless it holds an apostrophe: DateToText ends quoted text at
    // the next matching quote and knows no doubled quote as an escape.
    if (token.quoted && !token.text.contains(u'\''))
        return u'\'' + token.text + u'\'';
    QString pattern;
    // Each troublesome character gets quotes of the other sort or, for a date letter, single ones.
    // Unquoted "de" becomes 'd'e, since e means nothing in the d/m/y pattern.
    for (const QChar c : token.text) {
        if (c == u'\'')
            pattern += QStringLiteral("\"'\"");
        else if (c == u'"' || IsDateLetter(c))
            pattern += u'\'' + c + u'\'';
        else
            pattern += c;
    }
    return pattern;
}

QLocale::FormatType QtNameFormat(RegionalItems::NameLength length)
{
    return length == RegionalItems::NameLength::Abbreviated ? QLocale::ShortFormat
                                                            : QLocale::LongFormat;
}

} // namespace

// The bidi controls go before tokenizing. One left beside a separator would make that text two
// characters long, and CharacterItem would then refuse it.
LocaleRegionalItems::LocaleRegionalItems(const QLocale &locale)
    : locale(locale),
      timeTokens(WithDayPeriodFields(TokenizeQtFormat(
          WithoutBidiControls(locale.timeFormat(QLocale::LongFormat)), QtFormatKind::Time))),
      dateTokens(TokenizeQtFormat(WithoutBidiControls(locale.dateFormat(QLocale::ShortFormat)),
                                  QtFormatKind::Date))
{}

// Qt writes an "h" hour on a 12-hour clock only when the format has a marker.
std::optional<QString> LocaleRegionalItems::HourClock() const
{
    const qsizetype hour = FindHour(timeTokens);
    if (hour == none)
        return std::nullopt;
    // "h:mm:ss AP" gives "0", while "HH:mm:ss" and an "h:mm:ss" without marker give "1".
    const bool twelveHour = timeTokens[hour].Letter() == u'h' && FindMarker(timeTokens) != none;
    return twelveHour ? QStringLiteral("0") : QStringLiteral("1");
}

std::optional<QString> LocaleRegionalItems::HourLeadingZero() const
{
    const qsizetype hour = FindHour(timeTokens);
    if (hour == none)
        return std::nullopt;
    // FieldLength cuts an hour field at two letters, so a size of 2 is the only padded form.
    return timeTokens[hour].text.size() == 2 ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<QString> LocaleRegionalItems::MarkerPosition() const
{
    const qsizetype hour = FindHour(timeTokens);
    const qsizetype marker = FindMarker(timeTokens);
    if (hour == none || marker == none)
        return std::nullopt;
    // Token indexes follow the order of the pattern, so "AP h:mm" gives "1" and "h:mm AP" gives
    // "0".
    return marker < hour ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<QString> LocaleRegionalItems::TimeSeparator() const
{
    const qsizetype hour = FindHour(timeTokens);
    if (hour == none)
        return std::nullopt;
    return TextBetween(timeTokens, hour, FindField(timeTokens, u"m", hour + 1));
}

std::optional<QString> LocaleRegionalItems::AmMarker() const
{
    return Marker(WithoutBidiControls(locale.amText()));
}

std::optional<QString> LocaleRegionalItems::PmMarker() const
{
    return Marker(WithoutBidiControls(locale.pmText()));
}

// The marker as the time format writes it: "a" and "ap" in lower case, the other
// marker fields of Qt's in upper case, and as the locale has it under a day period
// or without a field.
QString LocaleRegionalItems::Marker(const QString &text) const
{
    const qsizetype marker = FindMarker(timeTokens);
    if (marker == none || IsDayPeriodLetter(timeTokens[marker].Letter()))
        return text;
    const QString &field = timeTokens[marker].text;
    return field == u"a" || field == u"ap" ? text.toLower() : text.toUpper();
}

std::optional<QString> LocaleRegionalItems::ShortDatePattern() const
{
    QString pattern;
    // Lowering turns Qt's month letter M into the pattern's m, which is unambiguous as a date
    // format has no minutes: "dd.MM.yyyy" becomes "dd.mm.yyyy".
    for (const QtFormatToken &token : dateTokens)
        pattern += token.field ? token.text.toLower() : PatternLiteral(token);
    return pattern;
}

std::optional<QString> LocaleRegionalItems::DateSeparator() const
{
    const qsizetype first = FindField(dateTokens, u"dMy");
    if (first == none)
        return std::nullopt;
    // Only the gap between the first two fields is read. "dd.MM.yyyy" gives ".", while "yyyy. M.
    // d." gives ". ", which is too long for CharacterItem.
    return TextBetween(dateTokens, first, FindField(dateTokens, u"dMy", first + 1));
}

std::optional<QString> LocaleRegionalItems::MonthName(int month, NameLength length) const
{
    const QString name = locale.monthName(month, QtNameFormat(length));
    // An empty name counts as absent, so that ReadNames keeps the name it already has.
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

std::optional<QString> LocaleRegionalItems::DayName(int day, NameLength length) const
{
    // Qt numbers the days from Monday as 1, which fits the Monday-first arrays of TFormatSettings.
    const QString name = locale.dayName(day, QtNameFormat(length));
    return name.isEmpty() ? std::nullopt : std::optional(name);
}
