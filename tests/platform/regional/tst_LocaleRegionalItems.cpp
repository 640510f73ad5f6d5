#include "regional/LocaleRegionalItems.h"

#include <QTest>

class tst_LocaleRegionalItems : public QObject
{
    Q_OBJECT

private slots:
    void items_data();
    void items();
    void names();
};

namespace {

const QString unreadable = QStringLiteral("<unreadable>");

QString Shown(const std::optional<QString> &item)
{
    return item.value_or(unreadable);
}

} // namespace

// Columns in the order of the regional items: clock, leading zero, marker
// position, time separator, AM and PM markers, short date pattern, date separator.
void tst_LocaleRegionalItems::items_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("C: 24-hour clock without a marker field")
        << "C" << QStringList{"1", "1", unreadable, ":", "AM", "PM", "d mmm yyyy", " "};
    QTest::newRow("en_US: 12-hour clock, marker after")
        << "en_US" << QStringList{"0", "0", "0", ":", "AM", "PM", "m/d/yy", "/"};
    QTest::newRow("en_GB: lower-case markers kept as the locale has them")
        << "en_GB" << QStringList{"1", "1", unreadable, ":", "am", "pm", "dd/mm/yyyy", "/"};
    QTest::newRow("de_DE: points in the date")
        << "de_DE" << QStringList{"1", "1", unreadable, ":", "AM", "PM", "dd.mm.yy", "."};
    QTest::newRow("fr_DZ") << "fr_DZ"
                           << QStringList{"0", "0", "0", ":", "AM", "PM", "dd/mm/yyyy", "/"};
    // Latin digits in this locale; Arabic markers of one character; a
    // right-to-left mark before each slash, so the separator has two characters.
    QTest::newRow("ar_DZ: Arabic markers, marks in the date")
        << "ar_DZ" << QStringList{"0", "0", "0", ":", "ص", "م", "d\u200F/m\u200F/yyyy", "\u200F/"};
    QTest::newRow("ja_JP: ideograph between hour and minutes")
        << "ja_JP" << QStringList{"1", "0", unreadable, "時", "午前", "午後", "yyyy/mm/dd", "/"};
    QTest::newRow("ko_KR: marker before the hour")
        << "ko_KR" << QStringList{"0", "0", "1", "시 ", "오전", "오후", "yy. m. d.", ". "};
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"1",    "1",    unreadable, ":",
                                                     "上午", "下午", "yyyy/m/d", "/"};
    QTest::newRow("he_IL") << "he_IL" << QStringList{"1",      "0",     unreadable, ":",
                                                     "לפנה״צ", "אחה״צ", "d.m.yyyy", "."};
    QTest::newRow("gu_IN: 12-hour clock with leading zero")
        << "gu_IN" << QStringList{"0", "1", "0", ":", "AM", "PM", "d/m/yy", "/"};
    QTest::newRow("hi_IN: marker field in upper case over lower-case texts")
        << "hi_IN" << QStringList{"0", "0", "0", ":", "AM", "PM", "d/m/yy", "/"};
    QTest::newRow("zh_TW: h without a marker field is a 24-hour hour")
        << "zh_TW" << QStringList{"1", "0", unreadable, ":", "上午", "下午", "yyyy/m/d", "/"};
    QTest::newRow("da_DK: points in the time")
        << "da_DK" << QStringList{"1", "1", unreadable, ".", "AM", "PM", "dd.mm.yyyy", "."};
    QTest::newRow("fr_CA: quoted text between hour and minutes")
        << "fr_CA" << QStringList{"1", "1", unreadable, " h ", "a.m.", "p.m.", "yyyy-mm-dd", "-"};
    QTest::newRow("bg_BG: quoted text in the date")
        << "bg_BG"
        << QStringList{"1", "0", unreadable, ":", "пр.об.", "сл.об.", "d.mm.yy 'г'.", "."};
}

void tst_LocaleRegionalItems::items()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);

    const LocaleRegionalItems items{QLocale(locale)};
    const QStringList actual{Shown(items.HourClock()),        Shown(items.HourLeadingZero()),
                             Shown(items.MarkerPosition()),   Shown(items.TimeSeparator()),
                             Shown(items.AmMarker()),         Shown(items.PmMarker()),
                             Shown(items.ShortDatePattern()), Shown(items.DateSeparator())};
    QCOMPARE(actual, expected);
}

void tst_LocaleRegionalItems::names()
{
    const LocaleRegionalItems items{QLocale("de_DE")};
    using Length = RegionalItems::NameLength;

    QCOMPARE(items.MonthName(3, Length::Full), "März");
    QCOMPARE(items.DayName(6, Length::Full), "Samstag");
    QCOMPARE(items.DayName(7, Length::Abbreviated), "So.");
}

QTEST_GUILESS_MAIN(tst_LocaleRegionalItems)
#include "tst_LocaleRegionalItems.moc"
