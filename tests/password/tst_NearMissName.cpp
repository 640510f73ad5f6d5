#include "NearMissName.h"

#include <QTest>

class tst_NearMissName : public QObject
{
    Q_OBJECT

private slots:
    void nearMiss_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("meant");
        QTest::addColumn<bool>("nearMiss");

        const QByteArray key = "AccessPasswordDigest";
        QTest::newRow("the name itself") << key << key << false;
        QTest::newRow("two letters replaced") << QByteArray("AccessPasswordDigeXX") << key << true;
        QTest::newRow("three letters replaced")
            << QByteArray("AccessPasswordDiXXXt") << key << false;
        QTest::newRow("two letters more") << QByteArray("AccessPasswordDigest12") << key << true;
        QTest::newRow("three letters more")
            << QByteArray("AccessPasswordDigestOld") << key << false;
        QTest::newRow("two letters fewer") << QByteArray("AccessPasswordDige") << key << true;
        QTest::newRow("in capitals") << QByteArray("ACCESSPASSWORDDIGEST") << key << true;
        QTest::newRow("in capitals, a letter left out")
            << QByteArray("ACCESSPASSWORDDIGST") << key << true;
        QTest::newRow("a tab inside") << QByteArray("Access\tPasswordDigest") << key << true;
        QTest::newRow("a word joiner and a variation selector")
            << QByteArray("Access\u2060Password\uFE0FDigest") << key << true;
        QTest::newRow("ideographic spaces, three of them")
            << QByteArray("Access\u3000\u3000\u3000PasswordDigest") << key << true;
        QTest::newRow("a right-to-left mark first")
            << QByteArray("\u200FAccessPasswordDigest") << key << true;
        QTest::newRow("a tag character last")
            << QByteArray("AccessPasswordDigest\U000E0041") << key << true;
        QTest::newRow("nothing but unseen characters")
            << QByteArray("\u200B\u200B") << key << false;
        QTest::newRow("another name") << QByteArray("Width") << key << false;
        QTest::newRow("a name of 64 KiB") << QByteArray(64 * 1024, 'x') << key << false;
        QTest::newRow("a header two letters from General")
            << QByteArray("Generic") << QByteArray("General") << true;
        QTest::newRow("another header") << QByteArray("Window") << QByteArray("General") << false;
    }
    void nearMiss()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, meant);
        QFETCH(bool, nearMiss);
        QCOMPARE(NearMissName::Is(written, meant), nearMiss);
    }

    void shown_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("shown");

        QTest::newRow("a zero-width space")
            << QByteArray("Access\u200BPassword") << QStringLiteral("Access<U+200B>Password");
        QTest::newRow("a byte-order mark first")
            << QByteArray("\xEF\xBB\xBFKey") << QStringLiteral("<U+FEFF>Key");
        QTest::newRow("spaces, the plain one as it is")
            << QByteArray("a b\u00A0c\u3000") << QStringLiteral("a b<U+00A0>c<U+3000>");
        QTest::newRow("a tab") << QByteArray("a\tb") << QStringLiteral("a<U+0009>b");
        QTest::newRow("a tag character")
            << QByteArray("Key\U000E0041") << QStringLiteral("Key<U+E0041>");
        QTest::newRow("letters that show, of any script")
            << QByteArray("Clé\u0410") << QStringLiteral("Clé\u0410");
    }
    void shown()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, shown);
        QCOMPARE(NearMissName::Shown(written), shown);
    }
};

QTEST_GUILESS_MAIN(tst_NearMissName)
#include "tst_NearMissName.moc"
