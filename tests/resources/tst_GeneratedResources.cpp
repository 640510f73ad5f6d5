// Runs the picture generator into a temporary folder and compares what it
// writes with the committed pictures and icon, byte for byte: its output must
// not depend on the machine, and a change to it comes with the files it draws.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList GeneratedFiles = {
    QStringLiteral("icon/project1-128.png"),  QStringLiteral("icon/project1-16.png"),
    QStringLiteral("icon/project1-256.png"),  QStringLiteral("icon/project1-32.png"),
    QStringLiteral("icon/project1-48.png"),   QStringLiteral("icon/project1-64.png"),
    QStringLiteral("icon/project1.ico"),      QStringLiteral("pictures/credits.jpg"),
    QStringLiteral("pictures/hacker.jpg"),    QStringLiteral("pictures/skull.bmp"),
    QStringLiteral("pictures/waterfall.jpg"),
};

// Paths relative to `folder`, sorted.
QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << QDir(folder).relativeFilePath(entries.next());
    files.sort();
    return files;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class tst_GeneratedResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheCommittedSet();
    void sameBytes_data();
    void sameBytes();

private:
    QTemporaryDir output;
};

void tst_GeneratedResources::initTestCase()
{
    QVERIFY2(output.isValid(), qPrintable(output.errorString()));
    QProcess generator;
    generator.start(QStringLiteral(GENERATOR), {output.path()});
    QVERIFY2(generator.waitForFinished(120'000), qPrintable(generator.errorString()));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
}

void tst_GeneratedResources::writesTheCommittedSet()
{
    QCOMPARE(FilesUnder(output.path()), GeneratedFiles);
}

void tst_GeneratedResources::sameBytes_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : GeneratedFiles)
        QTest::newRow(qPrintable(file)) << file;
}

void tst_GeneratedResources::sameBytes()
{
    QFETCH(QString, file);

    const QByteArray committed = Contents(QDir(QStringLiteral(RESOURCES_DIR)).filePath(file));
    const QByteArray generated = Contents(QDir(output.path()).filePath(file));
    QVERIFY(!committed.isEmpty());
    if (generated == committed)
        return;
    // The folder stays, so the two can be looked at side by side.
    output.setAutoRemove(false);
    qsizetype first = 0;
    while (first < std::min(committed.size(), generated.size()) &&
           committed.at(first) == generated.at(first))
        ++first;
    QFAIL(qPrintable(QStringLiteral("%1 differs from byte %2 on (committed %3 bytes, generated "
                                    "%4); the generated file is %5")
                         .arg(file)
                         .arg(first)
                         .arg(committed.size())
                         .arg(generated.size())
                         .arg(QDir(output.path()).filePath(file))));
}

QTEST_GUILESS_MAIN(tst_GeneratedResources)
#include "tst_GeneratedResources.moc"
