/*
 * Answers regional queries from a hash keyed by item name: the constructor splits the given
 * strings into it, each override asks for its own key, and Item turns an absent key into nullopt.
 * Values are passed on unchecked, so a test can supply malformed ones.
 */
#pragma once

#include "regional/RegionalItems.h"

#include <QHash>

// Regional items given by their Windows names ("LOCALE_STIME", "LOCALE_SMONTHNAME3");
// an item not given can't be read.
class FakeRegionalItems : public RegionalItems
{
public:
    // With no items given, every query comes back as unreadable.
    FakeRegionalItems() = default;
    // Items written "NAME=value".
    explicit FakeRegionalItems(const QStringList &namedValues)
    {
        for (const QString &namedValue : namedValues) {
            // Splits at the first equals sign, so a value may contain others: "LOCALE_SDATE=="
            // gives "=".
            const qsizetype equals = namedValue.indexOf(u'=');
            items.insert(namedValue.left(equals), namedValue.mid(equals + 1));
        }
    }

    std::optional<QString> HourClock() const override { return Item("LOCALE_ITIME"); }
    std::optional<QString> HourLeadingZero() const override { return Item("LOCALE_ITLZERO"); }
    std::optional<QString> MarkerPosition() const override { return Item("LOCALE_ITIMEMARKPOSN"); }
    std::optional<QString> TimeSeparator() const override { return Item("LOCALE_STIME"); }
    std::optional<QString> AmMarker() const override { return Item("LOCALE_S1159"); }
    std::optional<QString> PmMarker() const override { return Item("LOCALE_S2359"); }
    std::optional<QString> ShortDatePattern() const override { return Item("LOCALE_SSHORTDATE"); }
    std::optional<QString> DateSeparator() const override { return Item("LOCALE_SDATE"); }
    std::optional<QString> MonthName(int month, NameLength length) const override
    {
        // Day 1 abbreviated becomes LOCALE_SABBREVDAYNAME1 in DayName, and months work alike.
        // Numbers aren't range-checked; one without an item is simply not found.
        const QString prefix =
            length == NameLength::Abbreviated ? "LOCALE_SABBREVMONTHNAME" : "LOCALE_SMONTHNAME";
        return Item(prefix + QString::number(month));
    }
    std::optional<QString> DayName(int day, NameLength length) const override
    {
        const QString prefix =
            length == NameLength::Abbreviated ? "LOCALE_SABBREVDAYNAME" : "LOCALE_SDAYNAME";
        return Item(prefix + QString::number(day));
    }

private:
    std::optional<QString> Item(const QString &name) const
    {
        const auto found = items.constFind(name);
        // An item given as "NAME=" is found and yields an empty string, which differs from an
        // unreadable one.
        return found == items.cend() ? std::nullopt : std::optional(*found);
    }

    QHash<QString, QString> items;
};
