#include "Exception.h"
#include "regional/CodePagePositions.h"
#include "regional/Conversions.h"
#include "regional/DateTimeText.h"
#include "regional/FormatSettings.h"
#include "regional/LocaleRegionalItems.h"

#include <QTest>

class tst_LocaleRegionalItems : public QObject
{
    Q_OBJECT

private slots:
    void items_data();
    void items();
    void names();
    void clockTexts_data();
    void clockTexts();
};

namespace {

const QString unreadable = QStringLiteral("<unreadable>");

QString Shown(const std::optional<QString> &item)
{
    return item.value_or(unreadable);
}

// The clocks' tick digit (app/ClockTexts): the character at position 8 read as an
// integer; -1 when it is none.
int TickDigitOf(const QString &timeText)
{
    const char32_t character = CharacterAtPosition(timeText, 8);
    try {
        return StrToInt(QString::fromUcs4(&character, 1));
    } catch (const EConvertError &) {
        return -1;
    }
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
    // Arabic markers of one character; Qt's date format has a right-to-left mark
    // before each slash, which is dropped with the separator a slash again.
    QTest::newRow("ar_DZ: Arabic markers, no marks in the date")
        << "ar_DZ" << QStringList{"0", "0", "0", ":", "ص", "م", "d/m/yyyy", "/"};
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
    // Qt 6.4 leaves CLDR's day period "B" in the format as a letter: "Bh:mm:ss [t]".
    QTest::newRow("zh_TW: day period before the hour is the marker")
        << "zh_TW" << QStringList{"0", "0", "1", ":", "上午", "下午", "yyyy/m/d", "/"};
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

// The texts of 18 December 2026 at 9:05:07 and 21:45:38 and the tick digit at each time,
// -1 where the character at position 8 is no digit.
void tst_LocaleRegionalItems::clockTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("morning");
    QTest::addColumn<int>("morningDigit");
    QTest::addColumn<QString>("evening");
    QTest::addColumn<int>("eveningDigit");
    QTest::addColumn<QString>("date");

    QTest::newRow("en_US") << "en_US"
                           << "9:05:07 AM" << -1 << "9:45:38 PM" << -1 << "12/18/26";
    QTest::newRow("de_DE") << "de_DE"
                           << "09:05:07" << 7 << "21:45:38" << 8 << "18.12.26";
    // Day, month and year read left to right, without the right-to-left marks of Qt's format.
    QTest::newRow("ar_SA") << "ar_SA"
                           << "9:05:07 ص" << -1 << "9:45:38 م" << -1 << "18/12/2026";
    QTest::newRow("ar_EG") << "ar_EG"
                           << "9:05:07 ص" << -1 << "9:45:38 م" << -1 << "18/12/2026";
    QTest::newRow("fa_IR") << "fa_IR"
                           << "9:05:07" << -1 << "21:45:38" << 8 << "2026/12/18";
    QTest::newRow("he_IL") << "he_IL"
                           << "9:05:07" << -1 << "21:45:38" << 8 << "18.12.2026";
    QTest::newRow("ur_PK") << "ur_PK"
                           << "9:05:07 AM" << -1 << "9:45:38 PM" << -1 << "18/12/26";
    // A marker of two double-width characters and a blank take positions 1 to 5.
    QTest::newRow("zh_TW: day period")
        << "zh_TW"
        << "上午 9:05:07" << 0 << "下午 9:45:38" << 4 << "2026/12/18";
    QTest::newRow("zh_HK: marker field")
        << "zh_HK"
        << "上午 9:05:07" << 0 << "下午 9:45:38" << 4 << "18/12/2026";
    // The text between hour and minutes, "시 ", is no single character: the separator stays ":".
    QTest::newRow("ko_KR") << "ko_KR"
                           << "오전 9:05:07" << 0 << "오후 9:45:38" << 4 << "26. 12. 18.";
}

void tst_LocaleRegionalItems::clockTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, morning);
    QFETCH(int, morningDigit);
    QFETCH(QString, evening);
    QFETCH(int, eveningDigit);
    QFETCH(QString, date);

    const TFormatSettings settings = ReadFormatSettings(LocaleRegionalItems(QLocale(locale)));
    QCOMPARE(TimeToText(QTime(9, 5, 7), settings), morning);
    QCOMPARE(TickDigitOf(morning), morningDigit);
    QCOMPARE(TimeToText(QTime(21, 45, 38), settings), evening);
    QCOMPARE(TickDigitOf(evening), eveningDigit);
    QCOMPARE(DateToText(QDate(2026, 12, 18), settings), date);
}

QTEST_GUILESS_MAIN(tst_LocaleRegionalItems)
#include "tst_LocaleRegionalItems.moc"
