/*
 * Checks how regional items become format settings, and what is used when an item is missing or
 * unsuitable. The items of a row go through FakeRegionalItems into ReadFormatSettings, and the
 * settings are judged by what TimeToText and DateToText make of them. A change in those two
 * functions can therefore fail rows here as well. Both texts are compared in each row, so an item
 * that disturbs the other text shows up.
 */
#include "FakeRegionalItems.h"
#include "regional/DateTimeText.h"
#include "regional/FormatSettings.h"

#include <QTest>

// Each row gives a few items and leaves the rest unreadable; the settings show
// in the time text of 21:05:07 and the date text of 7 March 2009.
class tst_FormatSettings : public QObject
{
    Q_OBJECT

private slots:
    void readFormatSettings_data();
    void readFormatSettings();
};

namespace {

// Joined into expected texts as a QChar, since a NUL inside a plain literal would end the text
// there.
const QChar nul(u'\0');

} // namespace

void tst_FormatSettings::readFormatSettings_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("dateText");

    // The defaults the other rows build on: a 12-hour clock without leading zero, the marker after
    // the time, colons, and month, day and two-digit year with slashes.
    QTest::newRow("nothing readable") << QStringList{} << "9:05:07 pm"
                                      << "3/7/09";

    QTest::newRow("24-hour clock") << QStringList{"LOCALE_ITIME=1"} << "21:05:07"
                                   << "3/7/09";
    QTest::newRow("any other integer is a 24-hour clock")
        << QStringList{"LOCALE_ITIME=2"} << "21:05:07"
        << "3/7/09";
    // The text equals that of a missing item, because 0 and the default both mean a 12-hour clock.
    QTest::newRow("clock item not an integer counts as 0")
        << QStringList{"LOCALE_ITIME=x"} << "9:05:07 pm"
        << "3/7/09";
    QTest::newRow("leading zero") << QStringList{"LOCALE_ITLZERO=1"} << "09:05:07 pm"
                                  << "3/7/09";
    QTest::newRow("leading zero item not an integer counts as 0")
        << QStringList{"LOCALE_ITLZERO=yes"} << "9:05:07 pm"
        << "3/7/09";
    QTest::newRow("marker before") << QStringList{"LOCALE_ITIMEMARKPOSN=1"} << "pm 9:05:07"
                                   << "3/7/09";
    // Any sign will do as long as the number isn't 0: -1 puts the marker in front just as 1 does.
    QTest::newRow("negative marker position is before")
        << QStringList{"LOCALE_ITIMEMARKPOSN=-1"} << "pm 9:05:07"
        << "3/7/09";
    QTest::newRow("marker position item empty counts as 0")
        << QStringList{"LOCALE_ITIMEMARKPOSN="} << "9:05:07 pm"
        << "3/7/09";

    QTest::newRow("time separator") << QStringList{"LOCALE_STIME=."} << "9.05.07 pm"
                                    << "3/7/09";
    // A separator that isn't a single character is dropped whole, not cut to its first one, and
    // the colon stays.
    QTest::newRow("time separator of two characters")
        << QStringList{"LOCALE_STIME=.."} << "9:05:07 pm"
        << "3/7/09";
    // One QChar, yet refused like two characters: a double-byte character is too long for a
    // separator.
    QTest::newRow("time separator of a double-byte character")
        << QStringList{"LOCALE_STIME=時"} << "9:05:07 pm"
        << "3/7/09";
    // An empty item was still read, so it doesn't fall back to the colon; NUL characters stand
    // between the fields instead.
    QTest::newRow("empty time separator is NUL")
        << QStringList{"LOCALE_STIME="} << QString("9") + nul + "05" + nul + "07 pm"
        << "3/7/09";

    QTest::newRow("markers") << QStringList{"LOCALE_S1159=vorm.", "LOCALE_S2359=nachm."}
                             << "9:05:07 nachm."
                             << "3/7/09";
    // The blank between time and marker is written even when the marker is empty, so the text ends
    // in a blank.
    QTest::newRow("empty marker stays empty") << QStringList{"LOCALE_S2359="} << "9:05:07 "
                                              << "3/7/09";

    // The points come from the pattern itself; the separator item is unreadable here and replaces
    // slashes only.
    QTest::newRow("date pattern") << QStringList{"LOCALE_SSHORTDATE=dd.mm.yyyy"} << "9:05:07 pm"
                                  << "07.03.2009";
    // Empty differs from unreadable here too: the date text is empty and the default pattern isn't
    // used.
    QTest::newRow("empty date pattern stays empty")
        << QStringList{"LOCALE_SSHORTDATE="} << "9:05:07 pm"
        << "";
    QTest::newRow("date separator") << QStringList{"LOCALE_SDATE=-"} << "9:05:07 pm"
                                    << "3-7-09";
    QTest::newRow("date separator of two characters")
        << QStringList{"LOCALE_SDATE=. "} << "9:05:07 pm"
        << "3/7/09";
    QTest::newRow("empty date separator is NUL")
        << QStringList{"LOCALE_SDATE="} << "9:05:07 pm" << QString("3") + nul + "7" + nul + "09";

    // Names are numbered from 1 with Monday first, so Saturday 7 March takes day name 6 and month
    // name 3.
    QTest::newRow("month and day names")
        << QStringList{"LOCALE_SSHORTDATE=ddd dddd mmm mmmm", "LOCALE_SABBREVDAYNAME6=sa",
                       "LOCALE_SDAYNAME6=samedi", "LOCALE_SABBREVMONTHNAME3=mrs",
                       "LOCALE_SMONTHNAME3=mars"}
        << "9:05:07 pm"
        << "sa samedi mrs mars";
    QTest::newRow("names not readable")
        << QStringList{"LOCALE_SSHORTDATE=ddd dddd mmm mmmm"} << "9:05:07 pm"
        << "Sat Saturday Mar March";
}

void tst_FormatSettings::readFormatSettings()
{
    QFETCH(QStringList, items);
    QFETCH(QString, timeText);
    QFETCH(QString, dateText);

    const TFormatSettings settings = ReadFormatSettings(FakeRegionalItems(items));

    QCOMPARE(TimeToText(QTime(21, 5, 7), settings), timeText);
    QCOMPARE(DateToText(QDate(2009, 3, 7), settings), dateText);
}

QTEST_GUILESS_MAIN(tst_FormatSettings)
#include "tst_FormatSettings.moc"
