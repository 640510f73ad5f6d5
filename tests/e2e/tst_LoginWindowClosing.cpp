#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "Timeouts.h"

#include <QTest>
#include <csignal>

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
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<Way>("way");
    for (const bool windowManager : {false, true}) {
        const char *server = windowManager ? "openbox" : "bare X server";
        QTest::addRow("EXIT clicked, %s", server) << windowManager << Way::ExitButton;
        QTest::addRow("Alt+F4, %s", server) << windowManager << Way::AltF4;
        QTest::addRow("SIGTERM, %s", server) << windowManager << Way::Terminate;
    }
}

void tst_LoginWindowClosing::endsProgram()
{
    QFETCH(bool, windowManager);
    QFETCH(Way, way);
    LoginSession session(windowManager);
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    QVERIFY2(Close(session, way), qPrintable(session.input.Error()));
    QVERIFY2(session.program.WaitForExit(Timeouts::Wait),
             qPrintable(QStringLiteral("Project1 was still running %1 ms after it was told to end")
                            .arg(Timeouts::Wait.count())));
    QVERIFY2(session.program.ExitStatus() == QProcess::NormalExit,
             qPrintable(session.program.Outcome()));
    QCOMPARE(session.program.ExitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_LoginWindowClosing)
#include "tst_LoginWindowClosing.moc"
