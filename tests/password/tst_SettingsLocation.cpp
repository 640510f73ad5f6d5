/*
 * Checks which files SettingsLocation::Default() names for given values of XDG_CONFIG_HOME and
 * XDG_CONFIG_DIRS. Each data function pairs a value with the expected path or paths; the test of
 * the same name puts the value into the process's own environment and only then calls Default(),
 * so that order matters. HOME is set once, before the first row, because the fallback for the
 * user's file lies under it.
 */
#include "SettingsLocation.h"

#include <QTest>

class tst_SettingsLocation : public QObject
{
    Q_OBJECT

    static void Put(const char *variable, const QByteArray &value)
    {
        // Null and empty differ here: QByteArray() removes the variable, while QByteArray("") is
        // not null and leaves it set to nothing. The rows need both cases.
        if (value.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, value);
    }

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
        Put("XDG_CONFIG_HOME", configHome);

        QCOMPARE(SettingsLocation::Default().userFile, userFile);
    }

    void systemFiles_data()
    {
        QTest::addColumn<QByteArray>("configDirs"); // null: unset
        QTest::addColumn<QStringList>("systemFiles");

        const QStringList etc{QStringLiteral("/etc/xdg/Project1/Project1.conf")};
        QTest::newRow("unset: /etc/xdg") << QByteArray() << etc;
        QTest::newRow("empty: as unset") << QByteArray("") << etc;
        QTest::newRow("one folder")
            << QByteArray("/opt/site/xdg")
            << QStringList{QStringLiteral("/opt/site/xdg/Project1/Project1.conf")};
        // Split at its colons the value gives "", /opt/site/xdg, "", site, ./xdg, /etc/xdg and "".
        // Only two of these start with a slash, and they keep their order.
        QTest::newRow("in their order, without the empty and relative entries")
            << QByteArray(":/opt/site/xdg::site:./xdg:/etc/xdg:")
            << QStringList{QStringLiteral("/opt/site/xdg/Project1/Project1.conf"),
                           QStringLiteral("/etc/xdg/Project1/Project1.conf")};
        QTest::newRow("only empty entries: as unset") << QByteArray("::") << etc;
        QTest::newRow("only relative entries: as unset") << QByteArray("site:xdg") << etc;
    }
    void systemFiles()
    {
        QFETCH(QByteArray, configDirs);
        QFETCH(QStringList, systemFiles);
        Put("XDG_CONFIG_DIRS", configDirs);

        QCOMPARE(SettingsLocation::Default().systemFiles, systemFiles);
    }
};

QTEST_GUILESS_MAIN(tst_SettingsLocation)
#include "tst_SettingsLocation.moc"
