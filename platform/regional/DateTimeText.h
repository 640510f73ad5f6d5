#pragma once

#include "FormatSettings.h"
#include "services/SystemClock.h"

#include <QDate>
#include <QString>
#include <QTime>

// The time in the long time format: [marker and blank] hour, separator, minutes,
// separator, seconds [blank and marker]. Milliseconds are cut off.
QString TimeToText(QTime time, const TFormatSettings &settings);

// The date in the short date pattern. d and dd are the day, m and mm the month,
// with at least one or two digits; ddd and mmm their abbreviated names, four or
// more letters the full names; y and yy the year's last two digits, three or
// more y the year in four. The letters are read without regard to case. "/" is
// the date separator; text in single or double quotes is copied without its
// quotes, any other character as it stands.
QString DateToText(QDate date, const TFormatSettings &settings);

// The time text and the date text of one reading of the clock each.
QString TimeText(const SystemClock &clock, const TFormatSettings &settings);
QString DateText(const SystemClock &clock, const TFormatSettings &settings);
