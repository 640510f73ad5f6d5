#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "ScratchHome.h"
#include "SilentSocket.h"
#include "Timeouts.h"

#include <QProcess>
#include <QTest>
#include <csignal>
#include <unistd.h>

class tst_LoginWindowClosing : public QObject
{
    Q_OBJECT

public:
    enum class Way
    {
        ExitButton,
        AltF4,
        Terminate
    };
    Q_ENUM(Way)

private slots:
    void endsProgram_data();
    void endsProgram();
    void signalWhileConnectingToTheDisplay_data();
    void signalWhileConnectingToTheDisplay();

private:
    static bool Close(LoginSession &session, Way way);
};

bool tst_LoginWindowClosing::Close(LoginSession &session, Way way)
{
    const QString &window = session.program.WindowId();
    switch (way) {
    case Way::ExitButton:
        return session.input.ClickAt(LoginWindow::OnScreen(LoginWindow::ExitButton).center());
    case Way::AltF4:
        return session.input.Activate(window) && session.input.Key(QStringLiteral("alt+F4"));
    case Way::Terminate:
        return session.input.SendSignal(window, SIGTERM);
    }
    return false;
}

void tst_LoginWindowClosing::endsProgram_data()
{
    QTest::addColumn<WindowManager>("windowManager");
    QTest::addColumn<Way>("way");
    const std::pair<WindowManager, const char *> servers[] = {
        {WindowManager::None, "bare X server"},
        {WindowManager::Openbox, "openbox"},
        {WindowManager::Xfwm4, "xfwm4"}};
    for (const auto &[windowManager, server] : servers) {
        QTest::addRow("EXIT clicked, %s", server) << windowManager << Way::ExitButton;
        QTest::addRow("Alt+F4, %s", server) << windowManager << Way::AltF4;
        QTest::addRow("SIGTERM, %s", server) << windowManager << Way::Terminate;
    }
}

void tst_LoginWindowClosing::endsProgram()
{
    QFETCH(WindowManager, windowManager);
    QFETCH(Way, way);
    LoginSession session(windowManager);
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    QVERIFY2(Close(session, way), qPrintable(session.input.Error()));
    if (!session.program.WaitForExit(Timeouts::Wait()))
        QFAIL(qPrintable(QStringLiteral("Project1 was still running %1 ms after it was told to "
                                        "end; %2")
                             .arg(Timeouts::Wait().count())
                             .arg(session.Circumstances())));
    // A sanitizer's finding ends the program with 86, and its report tells why.
    QVERIFY2(session.program.ExitStatus() == QProcess::NormalExit &&
                 session.program.ExitCode() == 0,
             qPrintable(session.program.Outcome()));
}

void tst_LoginWindowClosing::signalWhileConnectingToTheDisplay_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// The very start: a log-off or Ctrl+C while Qt still waits for the display ends the program
// as one at any later time does.
void tst_LoginWindowClosing::signalWhileConnectingToTheDisplay()
{
    QFETCH(int, signal);
    SilentSocket display;
    const QString displayName = display.ListenAsXDisplay();
    QVERIFY2(!displayName.isEmpty(), "no socket for a silent display");
    ScratchHome home;
    QVERIFY(home.IsValid());
    QProcess program;
    QProcessEnvironment environment = home.Apply(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.Path() + QStringLiteral("/xdg"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROJECT1_PATH), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    if (!display.WaitForClient(Timeouts::Start()))
        QFAIL(qPrintable(QStringLiteral("Project1 did not connect to the display within %1 ms: %2")
                             .arg(Timeouts::Start().count())
                             .arg(QString::fromLocal8Bit(program.readAllStandardError()))));

    ::kill(pid_t(program.processId()), signal);
    if (!program.waitForFinished(int(Timeouts::Wait().count())))
        QFAIL(qPrintable(QStringLiteral("Project1 was still running %1 ms after the signal: %2")
                             .arg(Timeouts::Wait().count())
                             .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
    QVERIFY2(
        program.exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("Project1 was killed by signal %1").arg(program.exitCode())));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_LoginWindowClosing)
#include "tst_LoginWindowClosing.moc"
