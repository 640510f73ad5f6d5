#pragma once

#include "RegionalItems.h"

#include <QString>

#include <array>

// The settings that lay out the time and date texts. The initial values are
// the ones that stand when no regional item can be read.
struct TFormatSettings
{
    bool twelveHourClock = true;
    bool hourLeadingZero = false;
    bool markerBeforeTime = false;
    QChar timeSeparator = u':';
    QString amMarker = QStringLiteral("am");
    QString pmMarker = QStringLiteral("pm");
    // Letters d, m and y, read without regard to case (DateToText).
    QString shortDatePattern = QStringLiteral("m/d/yy");
    QChar dateSeparator = u'/';
    // January first.
    std::array<QString, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<QString, 12> longMonthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    // Monday first.
    std::array<QString, 7> shortDayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    std::array<QString, 7> longDayNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
};

// Every setting read afresh from the regional items. Never fails: an item that
// can't be read leaves its setting at its initial value.
TFormatSettings ReadFormatSettings(const RegionalItems &items);
