// The Debian package as cpack makes it from this build tree: what dpkg-deb and lintian say of
// it, and the programs unpacked from it, the login window on an X server of the test's own;
// and the package made from two copies of the sources in other folders, byte for byte the same.

#include "Command.h"
#include "RunningProgram.h"
#include "Timeouts.h"
#include "XServer.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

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

// The time that the two copies' packages are made with, as a release's build would be.
constexpr qint64 ReleaseTime = 1700000000;

// The files under `folder`, by their paths relative to it.
QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        files << QDir(folder).relativeFilePath(found.next());
    files.sort();
    return files;
}

// The source tree's files and folders copied to `to`, without git's data and the build trees
// that are in it (a developer's build/ and build-asan/).
bool CopySources(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.fileName() == QLatin1String(".git"))
            continue;
        if (entry.isDir()) {
            if (!QFileInfo::exists(entry.filePath() + QStringLiteral("/CMakeCache.txt")) &&
                !CopySources(entry.filePath(), target))
                return false;
        } else if (!QFile::copy(entry.filePath(), target)) {
            return false;
        }
    }
    return true;
}

// Makes a package from each of the sources in `sources`, in the build folder beside it in
// `builds`, all at once (tests/package/MakePackage.cmake), each writing what it does to a log
// in its build folder; the failures, with the end of each log, or nothing.
QString MakePackages(const QStringList &sources, const QStringList &builds)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::number(ReleaseTime));
    std::vector<std::unique_ptr<QProcess>> makers;
    for (qsizetype index = 0; index < sources.size(); ++index) {
        QDir().mkpath(builds[index]);
        auto &maker = makers.emplace_back(std::make_unique<QProcess>());
        maker->setProcessEnvironment(environment);
        maker->setProcessChannelMode(QProcess::MergedChannels);
        maker->setStandardOutputFile(builds[index] + QStringLiteral("/make-package.log"));
        // The cores shared among the builds, as they run at once; the test runs alone (RUN_SERIAL)
        // so that they take no time from the timed tests.
        maker->start(QStringLiteral(CMAKE),
                     {"-DSOURCE=" + sources[index], "-DBUILD=" + builds[index],
                      QStringLiteral("-DGENERATOR=" CMAKE_GENERATOR_NAME),
                      QStringLiteral("-DBUILD_TYPE=" CMAKE_BUILD_TYPE_NAME),
                      QStringLiteral("-DJOBS=%1")
                          .arg(qMax(1, QThread::idealThreadCount() / int(sources.size()))),
                      "-P", QStringLiteral(MAKE_PACKAGE_SCRIPT)});
    }
    const QDeadlineTimer deadline(Timeouts::Scaled(1500s));
    QString failures;
    for (qsizetype index = 0; index < sources.size(); ++index) {
        QProcess &maker = *makers[size_t(index)];
        const bool finished = maker.waitForFinished(int(qMax(deadline.remainingTime(), 0LL)));
        if (finished && maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0)
            continue;
        if (!finished)
            maker.kill();
        QFile log(builds[index] + QStringLiteral("/make-package.log"));
        failures +=
            QStringLiteral("%1: %2\n%3\n")
                .arg(sources[index],
                     finished ? QStringLiteral("failed") : QStringLiteral("did not end in time"),
                     log.open(QIODevice::ReadOnly)
                         ? QString::fromLocal8Bit(log.readAll().right(4000))
                         : QString());
    }
    for (auto &maker : makers)
        maker->waitForFinished();
    return failures;
}

// Where the packages unpacked in `first` and `second` differ: the files that one of them has
// or that differ, with how many of their bytes do.
QStringList Differences(const QString &first, const QString &second)
{
    QStringList paths = FilesUnder(first) + FilesUnder(second);
    paths.removeDuplicates();
    paths.sort();
    QStringList differences;
    for (const QString &path : paths) {
        QFile one(first + QLatin1Char('/') + path);
        QFile other(second + QLatin1Char('/') + path);
        if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly)) {
            differences << path + QStringLiteral(" (in one package only)");
            continue;
        }
        const QByteArray a = one.readAll();
        const QByteArray b = other.readAll();
        qsizetype differing = qAbs(a.size() - b.size());
        for (qsizetype at = 0; at < qMin(a.size(), b.size()); ++at)
            differing += a[at] != b[at];
        if (differing > 0)
            differences << QStringLiteral("%1 (%2 bytes differ)").arg(path).arg(differing);
    }
    return differences;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

    // Not a tag, down to the informational and pedantic ones: a stripped binary without the
    // tools' notes, a man page for each, compressed without a time stamp, a copyright file, a
    // changelog, a well-formed description. What is not so is overridden, with the reason
    // (packaging/project1.lintian-overrides); an override that no longer matches is a tag too.
    void lintianIsQuiet()
    {
        const CommandResult checked =
            Run(QStringLiteral(LINTIAN), {"-I", "-E", "--pedantic", package});
        QVERIFY2(checked.Succeeded() && checked.output.trimmed().isEmpty(),
                 qPrintable(checked.Failure() + QLatin1Char('\n') +
                            QString::fromLocal8Bit(checked.output)));
    }

    // Where the sources are a git checkout and no SOURCE_DATE_EPOCH is given, the package's
    // files carry the time of the last commit.
    void filesCarryTheLastCommitsTime()
    {
        if (qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH"))
            QSKIP("SOURCE_DATE_EPOCH is set: the package carries its time");
        const QString source = QStringLiteral(SOURCE_DIR);
        const CommandResult top =
            Run(QStringLiteral("git"), {"-C", source, "rev-parse", "--show-toplevel"});
        if (!top.Succeeded() ||
            QFileInfo(QString::fromLocal8Bit(top.output.trimmed())).canonicalFilePath() !=
                QFileInfo(source).canonicalFilePath())
            QSKIP("the sources are no git checkout of their own");
        const CommandResult time =
            Run(QStringLiteral("git"), {"-C", source, "log", "-1", "--format=%ct"});
        QVERIFY2(time.Succeeded(), qPrintable(time.Failure()));
        QCOMPARE(QFileInfo(Root() + QStringLiteral("/usr/bin/Project1"))
                     .lastModified()
                     .toSecsSinceEpoch(),
                 time.output.trimmed().toLongLong());
    }

    // Two copies of the sources in folders of other lengths, one built in a folder inside it
    // and the other beside it, with one SOURCE_DATE_EPOCH: no path of theirs reaches the
    // package, so that anyone can make the same package from the same sources.
    void sameFromAnyFolder()
    {
        const QString one = scratch.filePath(QStringLiteral("a/source"));
        const QString other = scratch.filePath(QStringLiteral("another-copy/project1"));
        QVERIFY(CopySources(QStringLiteral(SOURCE_DIR), one));
        QVERIFY(CopySources(QStringLiteral(SOURCE_DIR), other));
        const QString oneBuild = one + QStringLiteral("/build");
        const QString otherBuild = scratch.filePath(QStringLiteral("another-copy/out"));
        const QString failures = MakePackages({one, other}, {oneBuild, otherBuild});
        QVERIFY2(failures.isEmpty(), qPrintable(failures));

        const QString name = QFileInfo(package).fileName();
        const QString onePackage = oneBuild + QStringLiteral("/package/") + name;
        const QString otherPackage = otherBuild + QStringLiteral("/package/") + name;
        const QByteArray oneBytes = Contents(onePackage);
        QVERIFY(!oneBytes.isEmpty());
        if (oneBytes != Contents(otherPackage)) {
            const QString oneRoot = scratch.filePath(QStringLiteral("one-unpacked"));
            const QString otherRoot = scratch.filePath(QStringLiteral("other-unpacked"));
            QVERIFY(Run(QStringLiteral(DPKG_DEB), {"-R", onePackage, oneRoot}).Succeeded());
            QVERIFY(Run(QStringLiteral(DPKG_DEB), {"-R", otherPackage, otherRoot}).Succeeded());
            const QStringList differences = Differences(oneRoot, otherRoot);
            QFAIL(qPrintable(
                differences.isEmpty()
                    ? QStringLiteral("The packages differ in their members' times, owners or "
                                     "order only")
                    : QStringLiteral("The packages differ in: ") +
                          differences.join(QStringLiteral(", "))));
        }
        const QString unpacked = scratch.filePath(QStringLiteral("copy-unpacked"));
        QVERIFY(Run(QStringLiteral(DPKG_DEB), {"-x", onePackage, unpacked}).Succeeded());
        QCOMPARE(QFileInfo(unpacked + QStringLiteral("/usr/bin/Project1"))
                     .lastModified()
                     .toSecsSinceEpoch(),
                 ReleaseTime);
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
