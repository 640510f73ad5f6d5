/*
 * Runs the program as a child process in an environment whose display variables come from the data
 * row, then checks how it ended and what it wrote to standard error.
 */
#include "ScratchHome.h"
#include "Timeouts.h"

#include <QProcess>
#include <QTest>

// Started where no display can be reached, over SSH or with a dead server: one line that
// says so and exit code 1, where Qt would abort with a core.
class tst_NoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void saysSoAndEnds_data();
    void saysSoAndEnds();
};

void tst_NoDisplay::saysSoAndEnds_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("nothing set") << QString() << QString()
                                 << QStringList{"DISPLAY is not set", "WAYLAND_DISPLAY is not set"};
    QTest::newRow("DISPLAY names no server")
        << ":987" << QString() << QStringList{"X11 display \":987\""};
    // Both names must appear in the same message, since the test accepts only one line.
    QTest::newRow("WAYLAND_DISPLAY names no server either")
        << ":987"
        << "wayland-987" << QStringList{"\":987\"", "Wayland display \"wayland-987\""};
}

void tst_NoDisplay::saysSoAndEnds()
{
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QStringList, named);
    ScratchHome home;
    QVERIFY(home.IsValid());
    QProcessEnvironment environment = home.Apply(QProcessEnvironment::systemEnvironment());
    // The environment began as a copy of the test's own, so a desktop's display or a chosen Qt
    // platform would otherwise reach the program.
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.Path() + QStringLiteral("/xdg"));
    // An empty value leaves the variable unset, as the row that expects "is not set" needs.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!waylandDisplay.isEmpty())
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROJECT1_PATH), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const bool ended = program.waitForFinished(int(Timeouts::Wait().count()));
    // Read before the check of `ended`, so that a timeout's failure text can quote it.
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(ended, qPrintable(QStringLiteral("Project1 did not end within %1 ms: %2")
                                   .arg(Timeouts::Wait().count())
                                   .arg(QString::fromLocal8Bit(errors))));
    // The exit code is valid only after a normal exit; an abort counts as a crash and fails here.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, errors.constData());
    QCOMPARE(program.exitCode(), 1);
    // A further line, such as a Qt warning, would make this 2; a message without its newline, 0.
    QCOMPARE(errors.count('\n'), 1);
    QVERIFY2(errors.startsWith("Project1: no display could be opened"), errors.constData());
    for (const QString &name : named)
        QVERIFY2(errors.contains(name.toUtf8()), errors.constData());
}

QTEST_GUILESS_MAIN(tst_NoDisplay)
#include "tst_NoDisplay.moc"
