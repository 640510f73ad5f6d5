#include "regional/DateTimeText.h"

#include <QTest>

class tst_DateTimeText : public QObject
{
    Q_OBJECT

private slots:
    void dateToText_data();
    void dateToText();
    void millisecondsAreCutOff();
    void eachTextReadsTheClockOnce();
};

namespace {

// Gives the next of its times at each reading.
class SteppingClock : public SystemClock
{
public:
    explicit SteppingClock(QList<QDateTime> times) : times(std::move(times)) {}

    QDateTime LocalTime() const override { return times.at(readings++); }
    int Readings() const { return readings; }

private:
    QList<QDateTime> times;
    mutable int readings = 0;
};

TFormatSettings DatePattern(const QString &pattern, QChar separator = u'/')
{
    TFormatSettings settings;
    settings.shortDatePattern = pattern;
    settings.dateSeparator = separator;
    return settings;
}

TFormatSettings TwentyFourHourClock()
{
    TFormatSettings settings;
    settings.twelveHourClock = false;
    settings.hourLeadingZero = true;
    return settings;
}

} // namespace

// All on Saturday 7 March 2009.
void tst_DateTimeText::dateToText_data()
{
    QTest::addColumn<TFormatSettings>("settings");
    QTest::addColumn<QString>("text");

    QTest::newRow("default pattern") << TFormatSettings{} << "3/7/09";
    QTest::newRow("two-digit fields with points") << DatePattern("dd.mm.yyyy") << "07.03.2009";
    QTest::newRow("letters in upper case") << DatePattern("DD/MM/YY", u'-') << "07-03-09";
    QTest::newRow("one y is two digits") << DatePattern("y") << "09";
    QTest::newRow("three y are four digits") << DatePattern("yyy") << "2009";
    QTest::newRow("names") << DatePattern("ddd dddd mmm mmmm") << "Sat Saturday Mar March";
    QTest::newRow("quoted text") << DatePattern("d 'de' mmmm \"dmy\" yyyy")
                                 << "7 de March dmy 2009";
    QTest::newRow("slash in quotes stays a slash") << DatePattern("d'/'m", u'-') << "7/3";
    QTest::newRow("quote left open") << DatePattern("d 'mm") << "7 mm";
    QTest::newRow("other characters copied")
        << DatePattern("d, m - yy. g日\u200F") << "7, 3 - 09. g日\u200F";
}

void tst_DateTimeText::dateToText()
{
    QFETCH(TFormatSettings, settings);
    QFETCH(QString, text);

    QCOMPARE(DateToText(QDate(2009, 3, 7), settings), text);
}

void tst_DateTimeText::millisecondsAreCutOff()
{
    QCOMPARE(TimeToText(QTime(23, 59, 59, 999), TwentyFourHourClock()), "23:59:59");
}

// Midnight falls between the readings: each text shows its own reading only.
void tst_DateTimeText::eachTextReadsTheClockOnce()
{
    const QDateTime beforeMidnight(QDate(2009, 3, 7), QTime(23, 59, 59, 999));
    const QDateTime afterMidnight(QDate(2009, 3, 8), QTime(0, 0, 0));

    const SteppingClock timeClock({beforeMidnight, afterMidnight});
    QCOMPARE(TimeText(timeClock, TwentyFourHourClock()), "23:59:59");
    QCOMPARE(timeClock.Readings(), 1);

    const SteppingClock dateClock({beforeMidnight, afterMidnight});
    QCOMPARE(DateText(dateClock, TFormatSettings{}), "3/7/09");
    QCOMPARE(dateClock.Readings(), 1);
}

QTEST_GUILESS_MAIN(tst_DateTimeText)
#include "tst_DateTimeText.moc"
