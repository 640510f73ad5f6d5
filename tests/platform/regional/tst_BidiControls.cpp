/*
 * Checks which characters count as bidirectional controls, and that removing them leaves the rest
 * of a text alone. The first test runs once for each row of its data function, which Qt Test finds
 * by the _data suffix; the second compares whole strings.
 */
#include "regional/BidiControls.h"

#include <QTest>

class tst_BidiControls : public QObject
{
    Q_OBJECT

private slots:
    void isBidiControl_data();
    void isBidiControl();
    void withoutBidiControls();
};

// The ends of each range and the characters beside them.
void tst_BidiControls::isBidiControl_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<bool>("control");

    QTest::newRow("Arabic letter mark") << QChar(0x061C) << true;
    QTest::newRow("Arabic comma before it") << QChar(0x061B) << false;
    // The two joiners stand directly below the first mark, 200E, so a range begun too early would
    // fail here.
    QTest::newRow("zero-width non-joiner, part of Persian words") << QChar(0x200C) << false;
    QTest::newRow("zero-width joiner") << QChar(0x200D) << false;
    QTest::newRow("left-to-right mark") << QChar(0x200E) << true;
    QTest::newRow("right-to-left mark") << QChar(0x200F) << true;
    QTest::newRow("hyphen after the marks") << QChar(0x2010) << false;
    QTest::newRow("paragraph separator") << QChar(0x2029) << false;
    QTest::newRow("left-to-right embedding") << QChar(0x202A) << true;
    QTest::newRow("right-to-left override") << QChar(0x202E) << true;
    QTest::newRow("narrow no-break space") << QChar(0x202F) << false;
    QTest::newRow("invisible plus") << QChar(0x2064) << false;
    QTest::newRow("left-to-right isolate") << QChar(0x2066) << true;
    QTest::newRow("pop directional isolate") << QChar(0x2069) << true;
    QTest::newRow("inhibit symmetric swapping") << QChar(0x206A) << false;
    QTest::newRow("slash") << QChar(u'/') << false;
}

void tst_BidiControls::isBidiControl()
{
    QFETCH(QChar, character);
    QFETCH(bool, control);

    QCOMPARE(IsBidiControl(character), control);
}

void tst_BidiControls::withoutBidiControls()
{
    // A right-to-left mark goes wherever it stands, here before each slash, and the slashes stay.
    QCOMPARE(WithoutBidiControls(QStringLiteral("d\u200F/M\u200F/yyyy")), "d/M/yyyy");
    // One letter wrapped in an isolate, an embedding, their closing characters and an Arabic
    // letter mark: the letter alone is left.
    QCOMPARE(WithoutBidiControls(QStringLiteral("\u2067\u202Bص\u202C\u2069\u061C")), "ص");
    // The non-joiner belongs to the spelling of the word, so it has to survive.
    QCOMPARE(WithoutBidiControls(QStringLiteral("قبل\u200Cازظهر")), "قبل\u200Cازظهر");
}

QTEST_GUILESS_MAIN(tst_BidiControls)
#include "tst_BidiControls.moc"
