#pragma once

#include "QtFormatPattern.h"
#include "RegionalItems.h"

#include <QLocale>

// The regional items as a Qt locale gives them: taken from its long time
// format, its AM and PM texts, its short date format and its month and day
// names. The formats and the AM and PM texts are read without their bidi
// controls (BidiControls.h), and a CLDR day period in the time format stands for
// the AM or PM marker. On Linux QLocale::system() is the locale that LC_ALL,
// LC_TIME or LANG names.
class LocaleRegionalItems : public RegionalItems
{
public:
    explicit LocaleRegionalItems(const QLocale &locale);

    std::optional<QString> HourClock() const override;
    std::optional<QString> HourLeadingZero() const override;
    std::optional<QString> MarkerPosition() const override;
    std::optional<QString> TimeSeparator() const override;
    std::optional<QString> AmMarker() const override;
    std::optional<QString> PmMarker() const override;
    std::optional<QString> ShortDatePattern() const override;
    std::optional<QString> DateSeparator() const override;
    std::optional<QString> MonthName(int month, NameLength length) const override;
    std::optional<QString> DayName(int day, NameLength length) const override;

private:
    QString Marker(const QString &text) const;

    QLocale locale;
    QList<QtFormatToken> timeTokens;
    QList<QtFormatToken> dateTokens;
};
