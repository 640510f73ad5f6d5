#include "SettingsLocation.h"

#include <QTest>

class tst_SettingsLocation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("HOME", "/home/tester"); }

    void userFile_data()
    {
        QTest::addColumn<QByteArray>("configHome"); // null: unset
        QTest::addColumn<QString>("userFile");

        const QString underHome = QStringLiteral("/home/tester/.config/Project1/Project1.conf");
        QTest::newRow("XDG_CONFIG_HOME set")
            << QByteArray("/srv/config") << QStringLiteral("/srv/config/Project1/Project1.conf");
        QTest::newRow("unset: under the home folder") << QByteArray() << underHome;
        QTest::newRow("empty: as unset") << QByteArray("") << underHome;
        QTest::newRow("relative: ignored") << QByteArray("config") << underHome;
    }
    void userFile()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, userFile);
        if (configHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);

        const SettingsLocation location = SettingsLocation::Default();
        QCOMPARE(location.userFile, userFile);
        QCOMPARE(location.systemFile, QStringLiteral("/etc/xdg/Project1/Project1.conf"));
    }
};

QTEST_GUILESS_MAIN(tst_SettingsLocation)
#include "tst_SettingsLocation.moc"
