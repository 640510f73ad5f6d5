#include "LoginSession.h"
#include "Timeouts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// The digest of a password of the user's own, so that the program has no notice of the
// demonstration password to give.
const char *const OwnSettings =
    "AccessPasswordDigest=\"$argon2id$v=19$m=65536,t=2,p=1$1u1qnDOow7T/sHNyPFsqhQ$"
    "SbJRR3XVEY+P9Arl/Mp1NBkhpCXv/FXi5rYpot4fmPI\"\n";

bool WriteOwnSettings(const QString &folder)
{
    QFile file(folder + QStringLiteral("/Project1/Project1.conf"));
    return QDir().mkpath(folder + QStringLiteral("/Project1")) && file.open(QIODevice::WriteOnly) &&
           file.write(OwnSettings) == qint64(qstrlen(OwnSettings));
}

} // namespace

// A start with the user's own password set, up to the login window and to its end by
// SIGTERM, writes nothing to standard error: also in a session that sets no XDG_RUNTIME_DIR
// (su, some ssh and container sessions), where Qt makes a runtime folder of its own in the
// temporary folder, which is the test's.
class tst_QuietStart : public QObject
{
    Q_OBJECT

private slots:
    void writesNothing_data();
    void writesNothing();
};

void tst_QuietStart::writesNothing_data()
{
    QTest::addColumn<bool>("runtimeFolderSet");
    QTest::newRow("XDG_RUNTIME_DIR set") << true;
    QTest::newRow("XDG_RUNTIME_DIR unset") << false;
}

void tst_QuietStart::writesNothing()
{
    QFETCH(bool, runtimeFolderSet);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    RunningProgram::Options options;
    options.environment = {{QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
                           {QStringLiteral("TMPDIR"), temporary.path()}};
    if (!runtimeFolderSet)
        options.unset << QStringLiteral("XDG_RUNTIME_DIR");
    LoginSession session(WindowManager::None, options);
    QVERIFY(WriteOwnSettings(session.program.SettingsFolder()));
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    QVERIFY2(session.input.SendSignal(session.program.WindowId(), SIGTERM),
             qPrintable(session.input.Error()));
    if (!session.program.WaitForExit(Timeouts::Wait()))
        QFAIL(qPrintable(QStringLiteral("Project1 was still running %1 ms after SIGTERM; %2")
                             .arg(Timeouts::Wait().count())
                             .arg(session.Circumstances())));
    QVERIFY2(session.program.ExitStatus() == QProcess::NormalExit &&
                 session.program.ExitCode() == 0,
             qPrintable(session.program.Outcome()));
    QCOMPARE(session.program.StandardError(), QByteArray());
    // Where Qt made up for the missing variable: what shows that it was missing.
    const QStringList made =
        QDir(temporary.path()).entryList({QStringLiteral("runtime-*")}, QDir::Dirs);
    QCOMPARE(made.size(), runtimeFolderSet ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_QuietStart)
#include "tst_QuietStart.moc"
