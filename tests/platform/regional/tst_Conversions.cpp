/*
 * Checks the conversion of text to a 32-bit integer, and the exception thrown when the text is no
 * integer. The accepted form is leading blanks, a sign, a hex prefix and then digits up to the end
 * of the text, where the digits alone are required. The first test looks at values and failures,
 * the second at the message and class name the exception carries.
 */
#include "Exception.h"
#include "regional/Conversions.h"

#include <QTest>

// -1 stands in the value column of the rows that must fail.
class tst_Conversions : public QObject
{
    Q_OBJECT

private slots:
    void strToInt_data();
    void strToInt();
    void failureMessage_data();
    void failureMessage();
};

void tst_Conversions::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");

    QTest::newRow("digit 0") << "0" << true << 0;
    QTest::newRow("digit 7") << "7" << true << 7;
    QTest::newRow("digit 9") << "9" << true << 9;
    // Leading zeros don't switch to octal: the result is 42, not 34.
    QTest::newRow("several digits") << "0042" << true << 42;
    QTest::newRow("leading blanks") << "  12" << true << 12;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("minus sign") << "-5" << true << -5;
    QTest::newRow("blanks before the sign") << " -5" << true << -5;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // Written as a subtraction because 2147483648 doesn't fit in an int, so a minus sign before
    // that literal would give a wider type.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("hex after $") << "$1F" << true << 31;
    QTest::newRow("hex after x") << "x1f" << true << 31;
    QTest::newRow("hex after X") << "X10" << true << 16;
    QTest::newRow("hex after 0x") << "0x10" << true << 16;
    // Both cases of hex letters count: A is 10 and B is 11, so 10 * 16 + 11 = 171.
    QTest::newRow("hex after 0X") << "0XaB" << true << 171;
    // The sign comes before the prefix; the other order, "$-1", is refused below.
    QTest::newRow("signed hex") << "-$10" << true << -16;
    // Hex digits fill the bit pattern, so 32 set bits read as -1, although the decimal 2147483648
    // is refused as too large. A ninth significant digit, as in $100000000, no longer fits.
    QTest::newRow("hex takes all 32 bits") << "$FFFFFFFF" << true << -1;

    QTest::newRow("empty") << "" << false << -1;
    QTest::newRow("blank") << " " << false << -1;
    QTest::newRow("plus alone") << "+" << false << -1;
    QTest::newRow("minus alone") << "-" << false << -1;
    QTest::newRow("dollar alone") << "$" << false << -1;
    QTest::newRow("x alone") << "x" << false << -1;
    QTest::newRow("X alone") << "X" << false << -1;
    QTest::newRow("0x alone") << "0x" << false << -1;
    QTest::newRow("letter") << "a" << false << -1;
    QTest::newRow("separator") << ":" << false << -1;
    // Built from a QChar because a "\0" literal would end at once and only repeat the empty row.
    QTest::newRow("NUL") << QString(QChar(u'\0')) << false << -1;
    // Unicode classes this character and the full-width one below as decimal digits, so a test
    // with QChar::isDigit would wrongly let them in.
    QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0663)) << false << -1;
    QTest::newRow("full-width digit") << QString(QChar(0xFF13)) << false << -1;
    QTest::newRow("tab is no blank") << "\t1" << false << -1;
    QTest::newRow("trailing blank") << "1 " << false << -1;
    QTest::newRow("letter after digits") << "12a" << false << -1;
    QTest::newRow("NUL after digits") << QString("1") + QChar(u'\0') << false << -1;
    QTest::newRow("sign after prefix") << "$-1" << false << -1;
    QTest::newRow("hex letter without prefix") << "1F" << false << -1;
    QTest::newRow("above the range") << "2147483648" << false << -1;
    QTest::newRow("below the range") << "-2147483649" << false << -1;
    QTest::newRow("hex above 32 bits") << "$100000000" << false << -1;
}

void tst_Conversions::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);

    // The flag decides, not the value: "$FFFFFFFF" converts to a genuine -1, the number that also
    // fills the failing rows.
    if (converts) {
        QCOMPARE(StrToInt(text), value);
    } else {
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(text));
    }
}

void tst_Conversions::failureMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("blank") << " "
                           << "' ' n'est pas une valeur entière correcte";
    // The message has to carry the NUL itself between the quotes, so the expected text is joined
    // from pieces and not cut short at it.
    QTest::newRow("NUL") << QString(QChar(u'\0'))
                         << QString("'") + QChar(u'\0') + "' n'est pas une valeur entière correcte";
    QTest::newRow("longer text") << "9:05"
                                 << "'9:05' n'est pas une valeur entière correcte";
}

void tst_Conversions::failureMessage()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    try {
        StrToInt(text);
        // Without this line the test would pass when nothing is thrown, as the comparisons run in
        // the handler only.
        QFAIL("no failure");
    } catch (const EConvertError &error) {
        QCOMPARE(error.Message(), message);
        QCOMPARE(error.ClassName(), "EConvertError");
    }
}

QTEST_GUILESS_MAIN(tst_Conversions)
#include "tst_Conversions.moc"
