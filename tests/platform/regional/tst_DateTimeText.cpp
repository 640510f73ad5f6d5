#include "regional/DateTimeText.h"

#include <QTest>
#include <atomic>
#include <cstddef>

// AddressSanitizer brings a realloc of its own, whose blocks the C library's can't take.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define COUNTS_REALLOCATIONS 1
// NOLINTNEXTLINE(readability-identifier-naming): the C library's own name.
extern "C" void *__libc_realloc(void *block, std::size_t size);

namespace {
std::atomic<bool> countingReallocations{false};
std::atomic<int> reallocations{0};
} // namespace

// Stands in for the C library's realloc in the whole test program, Qt's strings included,
// so that a test can count the blocks grown while it looks.
extern "C" void *realloc(void *block, std::size_t size)
{
    if (countingReallocations.load(std::memory_order_relaxed))
        reallocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
#endif

class tst_DateTimeText : public QObject
{
    Q_OBJECT

private slots:
    void dateToText_data();
    void dateToText();
    void millisecondsAreCutOff();
    void eachTextReadsTheClockOnce();
    void clockTextsGrowNoBlock_data();
    void clockTextsGrowNoBlock();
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

TFormatSettings Clock(const QString &datePattern, QChar dateSeparator, bool markerBeforeTime,
                      const QString &am, const QString &pm)
{
    TFormatSettings settings = DatePattern(datePattern, dateSeparator);
    settings.markerBeforeTime = markerBeforeTime;
    settings.amMarker = am;
    settings.pmMarker = pm;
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

// The clocks build both texts every second. Grown by appends, a text's block is reallocated,
// and in the program that grew the X event reader thread's malloc arena tick by tick
// (DateTimeText.cpp says how): each text must be written into room made for it at once.
void tst_DateTimeText::clockTextsGrowNoBlock_data()
{
    QTest::addColumn<TFormatSettings>("settings");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("dateText");

    TFormatSettings german = TwentyFourHourClock();
    german.shortDatePattern = QStringLiteral("dd.mm.yy");
    german.dateSeparator = u'.';
    QTest::newRow("24-hour clock") << german << QTime(1, 0, 5) << "01:00:05"
                                   << "07.03.09";
    QTest::newRow("marker after the time") << TFormatSettings{} << QTime(1, 0, 5) << "1:00:05 am"
                                           << "3/7/09";
    QTest::newRow("marker before the time")
        << Clock("yyyy/m/d", u'/', true, "AM", "PM") << QTime(21, 5, 7) << "PM 9:05:07"
        << "2009/3/7";
    QTest::newRow("long markers, names in the date")
        << Clock("dddd d mmmm yyyy", u'/', false, "vorm.", "nachm.") << QTime(12, 0, 0)
        << "12:00:00 nachm."
        << "Saturday 7 March 2009";
}

void tst_DateTimeText::clockTextsGrowNoBlock()
{
#ifndef COUNTS_REALLOCATIONS
    QSKIP("counts reallocations through the GNU C library's realloc, not a sanitizer's");
#else
    QFETCH(TFormatSettings, settings);
    QFETCH(QTime, time);
    QFETCH(QString, timeText);
    QFETCH(QString, dateText);

    reallocations = 0;
    countingReallocations = true;
    const QString timeShown = TimeToText(time, settings);
    const QString dateShown = DateToText(QDate(2009, 3, 7), settings);
    countingReallocations = false;

    QCOMPARE(timeShown, timeText);
    QCOMPARE(dateShown, dateText);
    QCOMPARE(reallocations.load(), 0);
#endif
}

QTEST_GUILESS_MAIN(tst_DateTimeText)
#include "tst_DateTimeText.moc"
