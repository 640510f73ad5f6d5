#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "ProgramOnSilentDisplay.h"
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
    void signalWhileLibrariesInitialize();
    void signalBlockedFromTheStart_data();
    void signalBlockedFromTheStart();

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
    ProgramOnSilentDisplay start;
    QVERIFY2(start.Start(), qPrintable(start.Error()));
    QVERIFY2(start.Connects(), qPrintable(start.Error()));

    ::kill(pid_t(start.program.processId()), signal);
    QVERIFY2(start.EndsWithExitCodeZero(), qPrintable(start.Error()));
}

// Earlier still: while the libraries initialize themselves, before main() and Qt's
// application. A preloaded library sends SIGTERM from its initializer.
void tst_LoginWindowClosing::signalWhileLibrariesInitialize()
{
    ProgramOnSilentDisplay start(
        {{QStringLiteral("LD_PRELOAD"), QStringLiteral(SIGNAL_AT_LOAD_PATH)}});
    QVERIFY2(start.Start(), qPrintable(start.Error()));
    QVERIFY2(start.EndsWithExitCodeZero(), qPrintable(start.Error()));
}

void tst_LoginWindowClosing::signalBlockedFromTheStart_data()
{
    signalWhileConnectingToTheDisplay_data();
}

// A signal sent at once after the start, when no code of the program has run yet, is held
// for it here: the parent starts it with the signal blocked. The program lets it through as
// soon as it handles it, and ends with exit code 0.
void tst_LoginWindowClosing::signalBlockedFromTheStart()
{
    QFETCH(int, signal);
    ProgramOnSilentDisplay start;
    start.program.setChildProcessModifier([signal] {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, signal);
        sigprocmask(SIG_BLOCK, &blocked, nullptr);
    });
    QVERIFY2(start.Start(), qPrintable(start.Error()));

    ::kill(pid_t(start.program.processId()), signal);
    QVERIFY2(start.EndsWithExitCodeZero(), qPrintable(start.Error()));
}

QTEST_GUILESS_MAIN(tst_LoginWindowClosing)
#include "tst_LoginWindowClosing.moc"
