/*
 * Checks the chain from a clock time to its text and from that text to the tick digit, over
 * regional layouts that shift the digits. Each row gives the settings, the time and the expected
 * text, then either the digit or the character that makes the conversion fail. The character at
 * position 8, counted from 1, decides: it is the last digit of the seconds only when exactly seven
 * positions stand before it. A second table checks the two tests made on a digit, including
 * negative numbers.
 */
#include "ClockTexts.h"
#include "Exception.h"
#include "FakeRegionalItems.h"
#include "regional/DateTimeText.h"

#include <QTest>

// The time text of a layout at a given time, and the tick digit taken from it
// or the failure with the character that stood at position 8.
class tst_ClockTexts : public QObject
{
    Q_OBJECT

private slots:
    void tickDigit_data();
    void tickDigit();
    void digitTests_data();
    void digitTests();
};

namespace {

// These three enums let a row name its layout in words where the settings hold plain booleans.
enum Clock
{
    TwelveHour,
    TwentyFourHour
};
enum Zero
{
    NoLeadingZero,
    LeadingZero
};
enum Marker
{
    MarkerAfter,
    MarkerBefore
};

// The separator is left at its default, which the rows expect to be a colon.
TFormatSettings Layout(Clock clock, Zero zero, Marker marker = MarkerAfter,
                       const QString &am = "AM", const QString &pm = "PM")
{
    TFormatSettings settings;
    settings.twelveHourClock = clock == TwelveHour;
    settings.hourLeadingZero = zero == LeadingZero;
    settings.markerBeforeTime = marker == MarkerBefore;
    settings.amMarker = am;
    settings.pmMarker = pm;
    return settings;
}

// Stands for the position past the end of a seven-character text. A string made from it has length
// one, unlike an empty string, and so matches the message with the NUL between the quotes.
const QChar nul(u'\0');

} // namespace

void tst_ClockTexts::tickDigit_data()
{
    QTest::addColumn<TFormatSettings>("settings");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    // The digit, or -1 with the character at position 8 when the derivation fails.
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("failingCharacter");

    // Six layouts, each tried with a morning and an evening time. The hour 9 shows the effect of
    // the leading zero, and 21 has two digits on a 24-hour clock but becomes 9 on a 12-hour one.
    const TFormatSettings hh24 = Layout(TwentyFourHour, LeadingZero);
    const TFormatSettings h24 = Layout(TwentyFourHour, NoLeadingZero);
    const TFormatSettings hhAfter = Layout(TwelveHour, LeadingZero);
    const TFormatSettings hAfter = Layout(TwelveHour, NoLeadingZero);
    const TFormatSettings hhBefore = Layout(TwelveHour, LeadingZero, MarkerBefore);
    const TFormatSettings hBefore = Layout(TwelveHour, NoLeadingZero, MarkerBefore);
    const QTime morning(9, 5, 7);
    const QTime evening(21, 45, 38);

    QTest::newRow("hh:mm:ss morning") << hh24 << morning << "09:05:07" << 7 << "";
    QTest::newRow("hh:mm:ss evening") << hh24 << evening << "21:45:38" << 8 << "";
    // "9:05:07" has only seven characters, so nothing stands at position 8. With a marker behind
    // it, the blank before the marker stands there instead.
    QTest::newRow("h:mm:ss morning") << h24 << morning << "9:05:07" << -1 << QString(nul);
    QTest::newRow("h:mm:ss evening") << h24 << evening << "21:45:38" << 8 << "";
    QTest::newRow("hh:mm:ss marker morning") << hhAfter << morning << "09:05:07 AM" << 7 << "";
    QTest::newRow("hh:mm:ss marker evening") << hhAfter << evening << "09:45:38 PM" << 8 << "";
    QTest::newRow("h:mm:ss marker morning") << hAfter << morning << "9:05:07 AM" << -1 << " ";
    QTest::newRow("h:mm:ss marker evening") << hAfter << evening << "9:45:38 PM" << -1 << " ";
    // The marker and its blank push the time three positions to the right, so position 8 holds the
    // tens of the seconds or of the minutes' end: in "AM 09:05:07" it is the 5 of the minutes, and
    // in "AM 9:05:07" the second colon.
    QTest::newRow("marker hh:mm:ss morning") << hhBefore << morning << "AM 09:05:07" << 5 << "";
    QTest::newRow("marker hh:mm:ss evening") << hhBefore << evening << "PM 09:45:38" << 5 << "";
    QTest::newRow("marker h:mm:ss morning") << hBefore << morning << "AM 9:05:07" << -1 << ":";
    QTest::newRow("marker h:mm:ss evening") << hBefore << evening << "PM 9:45:38" << -1 << ":";

    QTest::newRow("midnight, hh:mm:ss") << hh24 << QTime(0, 0, 0) << "00:00:00" << 0 << "";
    QTest::newRow("midnight, h:mm:ss") << h24 << QTime(0, 0, 0) << "0:00:00" << -1 << QString(nul);
    // Hour 0 is written 12 on a 12-hour clock, so midnight has two digits and succeeds even
    // without a leading zero.
    QTest::newRow("midnight, h:mm:ss marker")
        << hAfter << QTime(0, 0, 0) << "12:00:00 AM" << 0 << "";
    QTest::newRow("noon, h:mm:ss marker") << hAfter << QTime(12, 0, 0) << "12:00:00 PM" << 0 << "";
    QTest::newRow("noon, h:mm:ss") << h24 << QTime(12, 0, 0) << "12:00:00" << 0 << "";
    // With no leading zero the outcome turns with the hour's length: 9:59:59 fails and 10:00:00,
    // one second later, succeeds.
    QTest::newRow("last failure, h:mm:ss")
        << h24 << QTime(9, 59, 59) << "9:59:59" << -1 << QString(nul);
    QTest::newRow("first success, h:mm:ss") << h24 << QTime(10, 0, 0) << "10:00:00" << 0 << "";
    QTest::newRow("one o'clock fails, h:mm:ss marker")
        << hAfter << QTime(13, 0, 0) << "1:00:00 PM" << -1 << " ";
    QTest::newRow("first evening success, h:mm:ss marker")
        << hAfter << QTime(22, 0, 0) << "10:00:00 PM" << 0 << "";
    QTest::newRow("milliseconds stay out of the second")
        << hh24 << QTime(9, 5, 7, 999) << "09:05:07" << 7 << "";

    // The seven letters of the marker fill positions 1 to 7, which leaves the blank at position 8.
    QTest::newRow("marker of 7 positions before")
        << Layout(TwelveHour, LeadingZero, MarkerBefore, "morning") << morning << "morning 09:05:07"
        << -1 << " ";
    // An empty marker still leaves its blank, so the text moves by one position: the tens of the
    // seconds come to position 8, or the units when the hour has one digit.
    QTest::newRow("empty marker before, two-digit hour")
        << Layout(TwelveHour, LeadingZero, MarkerBefore, "", "") << evening << " 09:45:38" << 3
        << "";
    QTest::newRow("empty marker before, one-digit hour")
        << Layout(TwelveHour, NoLeadingZero, MarkerBefore, "", "") << evening << " 9:45:38" << 8
        << "";
    QTest::newRow("empty marker after") << Layout(TwelveHour, LeadingZero, MarkerAfter, "", "")
                                        << evening << "09:45:38 " << 8 << "";
    // The two Korean characters take positions 1 to 4, the blank 5, the hour 6 and the colon 7, so
    // position 8 holds the 4 of 45.
    QTest::newRow("Korean marker takes two positions a character")
        << Layout(TwelveHour, NoLeadingZero, MarkerBefore, "오전", "오후") << evening
        << "오후 9:45:38" << 4 << "";
    // The fourth character takes positions 7 and 8. The failure names the whole character although
    // position 8 is only its second half.
    QTest::newRow("second half of a Japanese marker")
        << Layout(TwelveHour, LeadingZero, MarkerBefore, "午前午前") << morning
        << "午前午前 09:05:07" << -1 << "前";

    TFormatSettings points = hh24;
    points.timeSeparator = u'.';
    QTest::newRow("separator point") << points << evening << "21.45.38" << 8 << "";

    // Regional items that can't be read leave the fallback layout, which these rows pin down: a
    // 12-hour clock, no leading zero, and a lower-case marker after the time.
    const TFormatSettings nothingReadable = ReadFormatSettings(FakeRegionalItems());
    QTest::newRow("nothing readable, one-digit hour")
        << nothingReadable << morning << "9:05:07 am" << -1 << " ";
    QTest::newRow("nothing readable, two-digit hour")
        << nothingReadable << QTime(10, 5, 7) << "10:05:07 am" << 7 << "";
}

void tst_ClockTexts::tickDigit()
{
    QFETCH(TFormatSettings, settings);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QFETCH(int, digit);
    QFETCH(QString, failingCharacter);

    // The text is checked first, so a wrong layout shows up as such and not as a wrong digit.
    QCOMPARE(TimeToText(time, settings), text);
    if (digit >= 0) {
        QCOMPARE(TickDigit(text), digit);
        return;
    }
    try {
        TickDigit(text);
        // QFAIL records the failure and returns; it doesn't throw, so the handler below sees only
        // what TickDigit raised.
        QFAIL("no failure");
    } catch (const EConvertError &error) {
        QCOMPARE(error.Message(),
                 "'" + failingCharacter + "' n'est pas une valeur entière correcte");
    }
}

void tst_ClockTexts::digitTests_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("even");
    QTest::addColumn<bool>("divisibleBy9");

    // 0 counts as divisible by 9, as 9 does; the other digits don't.
    QTest::newRow("0") << 0 << true << true;
    QTest::newRow("1") << 1 << false << false;
    QTest::newRow("2") << 2 << true << false;
    QTest::newRow("3") << 3 << false << false;
    QTest::newRow("4") << 4 << true << false;
    QTest::newRow("5") << 5 << false << false;
    QTest::newRow("6") << 6 << true << false;
    QTest::newRow("7") << 7 << false << false;
    QTest::newRow("8") << 8 << true << false;
    QTest::newRow("9") << 9 << false << true;
    // In C++ the remainder takes the sign of the dividend: -3 % 2 is -1. A test for oddness that
    // compared with 1 would take -3 for even.
    QTest::newRow("negative odd") << -3 << false << false;
    QTest::newRow("negative even") << -4 << true << false;
    QTest::newRow("negative multiple of 9") << -9 << false << true;
}

void tst_ClockTexts::digitTests()
{
    QFETCH(int, digit);
    QFETCH(bool, even);
    QFETCH(bool, divisibleBy9);

    QCOMPARE(Even(digit), even);
    QCOMPARE(DivisibleBy9(digit), divisibleBy9);
}

// Runs on a core application without a window system, as nothing here needs a display.
QTEST_GUILESS_MAIN(tst_ClockTexts)
#include "tst_ClockTexts.moc"
