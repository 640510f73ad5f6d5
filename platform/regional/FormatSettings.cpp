/*
 * Builds the layout settings by laying the regional items that are present over the initial
 * values. Small readers settle what a missing or unfit item means for its kind of setting, and the
 * result is returned as a fresh structure that keeps no tie to the items.
 */
#include "FormatSettings.h"

#include "CodePagePositions.h"

namespace {

// A present item that isn't a decimal integer counts as 0.
int IntegerItem(const std::optional<QString> &item, int fallback)
{
    if (!item)
        return fallback;
    bool ok = false;
    const int value = item->toInt(&ok, 10);
    return ok ? value : 0;
}

// Taken only when it is one single-byte character; an empty item is NUL.
QChar CharacterItem(const std::optional<QString> &item, QChar fallback)
{
    if (!item)
        return fallback;
    if (item->isEmpty())
        return QChar(u'\0');
    const QChar character = item->at(0);
    // Half a surrogate pair is no character of its own, so it is refused. A two-character
    // separator such as ". " keeps the fallback, and so does a full-width colon, whose width is 2.
    if (item->size() == 1 && !character.isSurrogate() && PositionWidth(character.unicode()) == 1)
        return character;
    return fallback;
}

template <std::size_t count, typename ReadName>
void ReadNames(std::array<QString, count> &names, ReadName readName)
{
    // Items are numbered from 1 and the arrays from 0, so month 1 fills names[0]. A missing name
    // keeps the one already there, so initial names and read ones can stand side by side.
    for (std::size_t i = 0; i < count; ++i)
        names[i] = readName(static_cast<int>(i) + 1).value_or(names[i]);
}

void ReadDateNames(const RegionalItems &items, TFormatSettings &settings)
{
    using Length = RegionalItems::NameLength;
    ReadNames(settings.shortMonthNames,
              [&](int month) { return items.MonthName(month, Length::Abbreviated); });
    ReadNames(settings.longMonthNames,
              [&](int month) { return items.MonthName(month, Length::Full); });
    ReadNames(settings.shortDayNames,
              [&](int day) { return items.DayName(day, Length::Abbreviated); });
    ReadNames(settings.longDayNames, [&](int day) { return items.DayName(day, Length::Full); });
}

} // namespace

TFormatSettings ReadFormatSettings(const RegionalItems &items)
{
    TFormatSettings settings;
    // In this item 0 means the 12-hour clock, so a missing or unreadable item gives that clock
    // too, in line with the initial value.
    settings.twelveHourClock = IntegerItem(items.HourClock(), 0) == 0;
    settings.hourLeadingZero = IntegerItem(items.HourLeadingZero(), 0) != 0;
    settings.markerBeforeTime = IntegerItem(items.MarkerPosition(), 0) != 0;
    settings.timeSeparator = CharacterItem(items.TimeSeparator(), settings.timeSeparator);
    // The markers and the date pattern are taken as they come, even when empty; only an absent
    // item keeps the initial value.
    settings.amMarker = items.AmMarker().value_or(settings.amMarker);
    settings.pmMarker = items.PmMarker().value_or(settings.pmMarker);
    settings.shortDatePattern = items.ShortDatePattern().value_or(settings.shortDatePattern);
    settings.dateSeparator = CharacterItem(items.DateSeparator(), settings.dateSeparator);
    ReadDateNames(items, settings);
    return settings;
}
