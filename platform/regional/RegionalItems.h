#pragma once

#include <QString>

#include <optional>

// The user's regional time and date items, each as the text the regional
// settings hold for it; an empty optional when the item can't be read. The
// Windows locale item each stands for is named beside it.
class RegionalItems
{
public:
    enum class NameLength
    {
        Abbreviated,
        Full
    };

    virtual ~RegionalItems() = default;

    // LOCALE_ITIME: "0" for a 12-hour clock with a marker, "1" for a 24-hour clock.
    virtual std::optional<QString> HourClock() const = 0;
    // LOCALE_ITLZERO: "1" when the hour has a leading zero, "0" when not.
    virtual std::optional<QString> HourLeadingZero() const = 0;
    // LOCALE_ITIMEMARKPOSN: "1" when the marker precedes the time, "0" when it follows.
    virtual std::optional<QString> MarkerPosition() const = 0;
    // LOCALE_STIME
    virtual std::optional<QString> TimeSeparator() const = 0;
    // LOCALE_S1159
    virtual std::optional<QString> AmMarker() const = 0;
    // LOCALE_S2359
    virtual std::optional<QString> PmMarker() const = 0;
    // LOCALE_SSHORTDATE, in the letters d, m and y.
    virtual std::optional<QString> ShortDatePattern() const = 0;
    // LOCALE_SDATE
    virtual std::optional<QString> DateSeparator() const = 0;
    // LOCALE_SABBREVMONTHNAME1 to 12 and LOCALE_SMONTHNAME1 to 12; month 1 is January.
    virtual std::optional<QString> MonthName(int month, NameLength length) const = 0;
    // LOCALE_SABBREVDAYNAME1 to 7 and LOCALE_SDAYNAME1 to 7; day 1 is Monday.
    virtual std::optional<QString> DayName(int day, NameLength length) const = 0;
};
