#include "LoginSession.h"
#include "LoginWindowLayout.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// Both windows' clocks tick first a second after their timers start, which is before the
// login window is shown: by then the first ticks have come.
constexpr auto PastFirstTicks = 1000ms;

// The Arabic title runs in white across most of the band: over a thousand pixels across some
// 600 columns in the fonts installed here, and still hundreds in a thinner or narrower one.
bool ShowsTitle(const Screen &shot)
{
    const QRect band = LoginWindow::OnScreen(LoginWindow::TitleBand);
    return shot.Count(Qt::white, band) >= 400 && shot.BoundingBox(Qt::white, band).width() >= 300;
}

} // namespace

class tst_LoginWindowIdle : public QObject
{
    Q_OBJECT

private slots:
    void leftAloneKeepsRunning_data() { AddWindowManagerRows(); }
    void leftAloneKeepsRunning();
};

void tst_LoginWindowIdle::leftAloneKeepsRunning()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager);
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    QVERIFY2(session.screen.GrabUntil(ShowsTitle, QStringLiteral("the white title")),
             qPrintable(session.screen.Error()));
    QVERIFY2(session.program.StaysRunningFor(PastFirstTicks),
             qPrintable(QStringLiteral("Project1 ended: ") + session.program.Outcome()));
    const auto windows = session.input.FindWindows(RunningProgram::WindowName());
    QVERIFY2(windows, qPrintable(session.input.Error()));
    QCOMPARE(*windows, QStringList{session.program.WindowId()});
}

QTEST_GUILESS_MAIN(tst_LoginWindowIdle)
#include "tst_LoginWindowIdle.moc"
