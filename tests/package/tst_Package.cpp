// The Debian package as cpack makes it from this build tree: what dpkg-deb and lintian say of
// it, and the programs unpacked from it, the login window on an X server of the test's own.

#include "Command.h"
#include "RunningProgram.h"
#include "Timeouts.h"
#include "XServer.h"

#include <QDir>
#include <QMap>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace std::chrono_literals;

// cpack first makes sure that the whole tree is built, and lintian reads every file.
CommandResult Run(const QString &program, const QStringList &arguments)
{
    return RunCommand(QProcessEnvironment::systemEnvironment(), program, arguments,
                      Timeouts::Scaled(120s));
}

// The package names that a Depends field lists, without their versions.
QStringList PackageNames(const QByteArray &field)
{
    QStringList names;
    for (const QString &entry :
         QString::fromUtf8(field).split(QLatin1Char(','), Qt::SkipEmptyParts))
        names << entry.trimmed().section(QLatin1Char(' '), 0, 0);
    return names;
}

// "mode owner/group" of each path in dpkg-deb's listing of a package's files.
QMap<QString, QString> Listing(const QByteArray &contents)
{
    static const QRegularExpression line(QStringLiteral(R"(^(\S+) (\S+) +\d+ \S+ \S+ (\S+)$)"));
    QMap<QString, QString> files;
    for (const QByteArray &entry : contents.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(entry));
        if (match.hasMatch())
            files.insert(match.captured(3),
                         match.captured(1) + QLatin1Char(' ') + match.captured(2));
    }
    return files;
}

} // namespace

class tst_Package : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    QString package;
    // "mode owner/group" of each of its paths.
    QMap<QString, QString> files;

    QString Root() const { return scratch.filePath(QStringLiteral("root")); }
    QByteArray Field(const QString &name) const
    {
        return Run(QStringLiteral(DPKG_DEB), {QStringLiteral("--field"), package, name})
            .output.trimmed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        const CommandResult made =
            Run(QStringLiteral(CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(CPACK_CONFIG), QStringLiteral("-B"), scratch.path()});
        QVERIFY2(made.Succeeded(),
                 qPrintable(made.Failure() + QString::fromLocal8Bit(made.output)));
        const QByteArray architecture =
            Run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed();
        const QString name = QStringLiteral("project1_1.0.0_%1.deb").arg(architecture);
        QCOMPARE(QDir(scratch.path()).entryList({QStringLiteral("*.deb")}), QStringList{name});
        package = scratch.filePath(name);

        const CommandResult listed = Run(QStringLiteral(DPKG_DEB), {"--contents", package});
        QVERIFY2(listed.Succeeded(), qPrintable(listed.Failure()));
        files = Listing(listed.output);
        const CommandResult unpacked = Run(QStringLiteral(DPKG_DEB), {"-x", package, Root()});
        QVERIFY2(unpacked.Succeeded(), qPrintable(unpacked.Failure()));
    }

    void fields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("name") << "Package" << QByteArray("project1");
        QTest::newRow("the project's version") << "Version" << QByteArray("1.0.0");
        QTest::newRow("section") << "Section" << QByteArray("x11");
        QTest::newRow("maintainer")
            << "Maintainer" << QByteArray("Project1 maintainers <maintainers@example.com>");
        QTest::newRow("homepage") << "Homepage" << QByteArray("https://example.com/project1");
    }
    void fields()
    {
        QFETCH(QString, field);
        QFETCH(QByteArray, value);
        QCOMPARE(Field(field), value);
    }

    // The faces that the windows draw with, and what dpkg-shlibdeps found the binaries link.
    void dependencies_data()
    {
        QTest::addColumn<QString>("dependency");
        for (const char *name : {"fonts-liberation", "fonts-hosny-amiri", "fonts-dejavu-core",
                                 "fonts-wqy-microhei", "libqt6widgets6", "libsodium23"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void dependencies()
    {
        QFETCH(QString, dependency);
        const QByteArray depends = Field(QStringLiteral("Depends"));
        QVERIFY2(PackageNames(depends).contains(dependency), depends.constData());
    }

    void contents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mode");
        const QString program = QStringLiteral("-rwxr-xr-x root/root");
        const QString data = QStringLiteral("-rw-r--r-- root/root");
        QTest::newRow("the program") << "./usr/bin/Project1" << program;
        QTest::newRow("the digest tool") << "./usr/bin/access-digest" << program;
        QTest::newRow("the program's man page") << "./usr/share/man/man1/Project1.1.gz" << data;
        QTest::newRow("the tool's man page") << "./usr/share/man/man1/access-digest.1.gz" << data;
        QTest::newRow("copyright") << "./usr/share/doc/project1/copyright" << data;
        QTest::newRow("changelog") << "./usr/share/doc/project1/changelog.gz" << data;
        QTest::newRow("desktop entry")
            << "./usr/share/applications/com.example.project1.desktop" << data;
    }
    void contents()
    {
        QFETCH(QString, path);
        QFETCH(QString, mode);
        QCOMPARE(files.value(path), mode);
    }

    void everythingUnderUsr()
    {
        QVERIFY(!files.isEmpty());
        for (const QString &path : files.keys())
            QVERIFY2(path.startsWith(QLatin1String("./usr/")) &&
                         !path.startsWith(QLatin1String("./usr/local/")),
                     qPrintable(path));
    }

    // Its errors and warnings: a stripped binary, a man page for each, compressed without a
    // time stamp, a copyright file, a changelog, a well-formed description.
    void lintianIsQuiet()
    {
        const CommandResult checked =
            Run(QStringLiteral(LINTIAN), {"--fail-on", "error,warning", package});
        QVERIFY2(checked.Succeeded(), qPrintable(checked.Failure() + QLatin1Char('\n') +
                                                 QString::fromLocal8Bit(checked.output)));
    }

    void unpackedToolTellsItsVersion()
    {
        const CommandResult version =
            Run(Root() + QStringLiteral("/usr/bin/access-digest"), {"--version"});
        QVERIFY2(version.Succeeded(), qPrintable(version.Failure()));
        QCOMPARE(version.output, QByteArray("access-digest 1.0.0\n"));
    }

    // The harness gives it settings folders of its own, so that no settings file of this
    // machine counts.
    void unpackedProgramShowsItsLoginWindow()
    {
        XServer server;
        QVERIFY2(server.Start(), qPrintable(server.Error()));
        RunningProgram::Options options;
        options.program = Root() + QStringLiteral("/usr/bin/Project1");
        RunningProgram program(server, options);
        QVERIFY2(program.Start(), qPrintable(program.Error()));
    }
};

QTEST_GUILESS_MAIN(tst_Package)
#include "tst_Package.moc"
