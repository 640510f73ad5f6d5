#include "DateTimeText.h"

#include "LetterRun.h"

namespace {

QString Digits(int value, int minimumDigits)
{
    return QString::number(value).rightJustified(minimumDigits, u'0');
}

int ClockHour(int hour, bool twelveHourClock)
{
    if (!twelveHourClock)
        return hour;
    if (hour == 0)
        return 12;
    return hour > 12 ? hour - 12 : hour;
}

QString DayField(QDate date, qsizetype letters, const TFormatSettings &settings)
{
    if (letters <= 2)
        return Digits(date.day(), static_cast<int>(letters));
    const auto &names = letters == 3 ? settings.shortDayNames : settings.longDayNames;
    return names[static_cast<std::size_t>(date.dayOfWeek() - 1)];
}

QString MonthField(QDate date, qsizetype letters, const TFormatSettings &settings)
{
    if (letters <= 2)
        return Digits(date.month(), static_cast<int>(letters));
    const auto &names = letters == 3 ? settings.shortMonthNames : settings.longMonthNames;
    return names[static_cast<std::size_t>(date.month() - 1)];
}

QString YearField(QDate date, qsizetype letters)
{
    return letters <= 2 ? Digits(date.year() % 100, 2) : Digits(date.year(), 4);
}

// The field that the run of letters at start stands for, or an empty optional
// when the character there starts no field.
std::optional<QString> Field(QDate date, const QString &pattern, qsizetype start, qsizetype letters,
                             const TFormatSettings &settings)
{
    switch (pattern[start].toLower().unicode()) {
    case u'd':
        return DayField(date, letters, settings);
    case u'm':
        return MonthField(date, letters, settings);
    case u'y':
        return YearField(date, letters);
    default:
        return std::nullopt;
    }
}

// Copies the quoted text at start into text; returns where the pattern goes on.
qsizetype CopyQuoted(const QString &pattern, qsizetype start, QString &text)
{
    const qsizetype close = pattern.indexOf(pattern[start], start + 1);
    const qsizetype end = close < 0 ? pattern.size() : close;
    text += QStringView(pattern).sliced(start + 1, end - start - 1);
    return close < 0 ? end : end + 1;
}

} // namespace

// The clocks build these texts every second. A text grown by appends is reallocated, and
// glibc grows a block inside the arena it came from; on the GUI thread many small blocks
// are ones the X event reader thread allocated (its events, freed here and handed out
// again), so each tick took fresh pages of that thread's arena until its first heap was
// used up: resident memory rose a few KiB a minute for half an hour and more. So each text
// is written into room reserved for all of it, piece by piece: a joined pair such as
// separator + digits would be a string grown in its turn.
QString TimeToText(QTime time, const TFormatSettings &settings)
{
    const QString &marker = time.hour() < 12 ? settings.amMarker : settings.pmMarker;
    QString text;
    // Six digits, two separators, a blank and the marker.
    text.reserve(9 + marker.size());
    if (settings.twelveHourClock && settings.markerBeforeTime) {
        text += marker;
        text += u' ';
    }
    text +=
        Digits(ClockHour(time.hour(), settings.twelveHourClock), settings.hourLeadingZero ? 2 : 1);
    text += settings.timeSeparator;
    text += Digits(time.minute(), 2);
    text += settings.timeSeparator;
    text += Digits(time.second(), 2);
    if (settings.twelveHourClock && !settings.markerBeforeTime) {
        text += u' ';
        text += marker;
    }
    return text;
}

QString DateToText(QDate date, const TFormatSettings &settings)
{
    const QString &pattern = settings.shortDatePattern;
    QString text;
    // Enough for the short patterns with names; a longer text grows once more.
    text.reserve(pattern.size() + 32);
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const qsizetype letters = LetterRun(pattern, i, Qt::CaseInsensitive);
        if (const std::optional<QString> field = Field(date, pattern, i, letters, settings)) {
            text += *field;
            i += letters;
        } else if (c == u'\'' || c == u'"') {
            i = CopyQuoted(pattern, i, text);
        } else {
            text += c == u'/' ? settings.dateSeparator : c;
            ++i;
        }
    }
    return text;
}

QString TimeText(const SystemClock &clock, const TFormatSettings &settings)
{
    return TimeToText(clock.LocalTime().time(), settings);
}

QString DateText(const SystemClock &clock, const TFormatSettings &settings)
{
    return DateToText(clock.LocalTime().date(), settings);
}
