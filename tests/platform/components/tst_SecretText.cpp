/*
 * Checks that SecretText holds text at 1, 2 or 4 bytes a character, as its widest character needs,
 * and that Replace(), ToString() and Equals() agree at each width. Replace() takes a position, a
 * number of characters to remove and the text to insert, counted in whole characters and not in
 * UTF-16 units. The width grows as wider text arrives, and after Clear() it starts again at one
 * byte.
 */
#include "qt/SecretText.h"

#include <QtTest>

class tst_SecretText : public QObject
{
    Q_OBJECT

private slots:
    void keepsEachCharacterInTheWidthItNeeds_data();
    void keepsEachCharacterInTheWidthItNeeds();
    void widensWithoutLosingWhatItHolds();
    void narrowsAgainOnceCleared();
    void aLongLatinTextTakesAByteACharacter();
};

void tst_SecretText::keepsEachCharacterInTheWidthItNeeds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("width");
    QTest::newRow("ascii") << QStringLiteral("0123456789") << QStringLiteral("0123456789") << 1;
    QTest::newRow("latin-1's top")
        << QStringLiteral("a\u00e9\u00ff") << QStringLiteral("a\u00e9\u00ff") << 1;
    // U+00FF is the last character that fits one byte; U+0100 needs two.
    QTest::newRow("past latin-1") << QStringLiteral("a\u0100") << QStringLiteral("a\u0100") << 2;
    QTest::newRow("cyrillic and arabic")
        << QStringLiteral("ж\u0643") << QStringLiteral("ж\u0643") << 2;
    QTest::newRow("the BMP's last") << QStringLiteral("a\uffff") << QStringLiteral("a\uffff") << 2;
    QTest::newRow("surrogate pair") << QStringLiteral("a😀b") << QStringLiteral("a😀b") << 4;
    // Half a pair is no character: it is dropped, and the width stays 1.
    QTest::newRow("lone surrogate dropped")
        << QString(QStringLiteral("a") + QChar(0xd83d) + QStringLiteral("b"))
        << QStringLiteral("ab") << 1;
}

void tst_SecretText::keepsEachCharacterInTheWidthItNeeds()
{
    QFETCH(QString, typed);
    QFETCH(QString, held);
    QFETCH(int, width);
    SecretText secret;
    // The result is the number of characters put in: 2 for the row with the lone surrogate, whose
    // input has 3 units.
    QCOMPARE(secret.Replace(0, 0, typed), SecretText::CharacterCount(held));
    QCOMPARE(secret.ToString(), held);
    QVERIFY(secret.Equals(held));
    QCOMPARE(secret.CharacterWidth(), width);
}

// Each wider character moves the text to wider pages; what was there before stays, in order.
void tst_SecretText::widensWithoutLosingWhatItHolds()
{
    SecretText secret;
    secret.Replace(0, 0, QStringLiteral("abcd"));
    secret.Replace(1, 0, QStringLiteral("ж"));
    QCOMPARE(secret.ToString(), QStringLiteral("aжbcd"));
    QCOMPARE(secret.CharacterWidth(), 2);
    // Position 3 in `aжbcd` is the `c`, which the emoji replaces.
    secret.Replace(3, 1, QStringLiteral("😀"));
    QCOMPARE(secret.ToString(), QStringLiteral("aжb😀d"));
    // Five characters, though ToString() gives six UTF-16 units.
    QCOMPARE(secret.Size(), 5);
    QCOMPARE(secret.CharacterWidth(), 4);
    // A narrow character goes in at the width held.
    secret.Replace(5, 0, QStringLiteral("e"));
    secret.Replace(0, 2, {});
    QCOMPARE(secret.ToString(), QStringLiteral("b😀de"));
    QVERIFY(secret.Equals(QStringLiteral("b😀de")));
    // A shorter and a longer text with the same beginning both count as different.
    QVERIFY(!secret.Equals(QStringLiteral("b😀d")));
    QVERIFY(!secret.Equals(QStringLiteral("b😀def")));
}

void tst_SecretText::narrowsAgainOnceCleared()
{
    SecretText secret;
    secret.Replace(0, 0, QStringLiteral("😀"));
    secret.Clear();
    QVERIFY(secret.IsEmpty());
    QCOMPARE(secret.ToString(), QString());
    secret.Replace(0, 0, QStringLiteral("xy"));
    QCOMPARE(secret.CharacterWidth(), 1);
    QCOMPARE(secret.ToString(), QStringLiteral("xy"));
}

// Typed at its end a character at a time, past several page sizes, as pages are grown.
void tst_SecretText::aLongLatinTextTakesAByteACharacter()
{
    const QString pasted(1 << 20, QLatin1Char('7'));
    SecretText secret;
    secret.Replace(0, 0, pasted);
    for (int typed = 0; typed < 20000; ++typed)
        secret.Replace(secret.Size(), 0, QStringLiteral("8"));
    QCOMPARE(secret.Size(), (1 << 20) + 20000);
    QCOMPARE(secret.CharacterWidth(), 1);
    QVERIFY(secret.Equals(pasted + QString(20000, QLatin1Char('8'))));
    // Removes 1,068,556 of 1,068,576 characters and widens the rest in the same call: ten `7` at
    // the start and ten `8` at the end must survive.
    secret.Replace(10, (1 << 20) + 20000 - 20, QStringLiteral("ж"));
    QCOMPARE(secret.ToString(), QStringLiteral("7777777777ж8888888888"));
}

QTEST_APPLESS_MAIN(tst_SecretText)
#include "tst_SecretText.moc"
