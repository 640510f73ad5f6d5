/*
 * Checks which character stands at a given position when wide characters take two positions and
 * narrow ones take one. Positions count from 1, and both halves of a wide character give that
 * character.
 */
#include "regional/CodePagePositions.h"

#include <QTest>

class tst_CodePagePositions : public QObject
{
    Q_OBJECT

private slots:
    void characterAtPosition_data();
    void characterAtPosition();
};

void tst_CodePagePositions::characterAtPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<uint>("character");

    QTest::newRow("first position") << "09:05:07" << 1 << uint('0');
    QTest::newRow("last position") << "09:05:07" << 8 << uint('7');
    // The text has seven positions, so the eighth gives 0 instead of a failure.
    QTest::newRow("past the end is NUL") << "9:05:07" << 8 << 0U;
    QTest::newRow("Arabic letter takes one") << "ص 9:05:07" << 8 << uint('0');
    // The two syllables take positions 1 to 4, the blank 5, "9" 6 and ":" 7, which puts "0" at 8.
    QTest::newRow("Hangul takes two") << "오전 9:05:07" << 8 << uint('0');
    QTest::newRow("ideograph takes two") << "午前 09:05:07" << 8 << uint(':');
    QTest::newRow("first half of a wide character") << "午前午前" << 7 << uint(U'前');
    QTest::newRow("second half of a wide character") << "午前午前" << 8 << uint(U'前');
    QTest::newRow("full-width digit takes two") << "１２３４" << 8 << uint(U'４');
    QTest::newRow("half-width katakana takes one") << "ｱｲｳｴｵｶｷｸ" << 8 << uint(U'ｸ');
    QTest::newRow("wide character beyond 16 bits") << "𠀀𠀀𠀀𠀁" << 8 << uint(U'𠀁');
    // Each of these letters is two QChars but one position, so seven of them put X at 8; counting
    // QChars would stop inside a letter.
    QTest::newRow("narrow character beyond 16 bits") << "𝐀𝐀𝐀𝐀𝐀𝐀𝐀X" << 8 << uint('X');
}

void tst_CodePagePositions::characterAtPosition()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(uint, character);

    QCOMPARE(uint(CharacterAtPosition(text, position)), character);
}

QTEST_GUILESS_MAIN(tst_CodePagePositions)
#include "tst_CodePagePositions.moc"
