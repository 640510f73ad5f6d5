#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "TextColour.h"

#include <QTest>

namespace {

const QColor Blue(0x00, 0x00, 0xFF);

// The Arabic title runs in white across most of the band: over a thousand pixels across some
// 600 columns in the fonts installed here, and still hundreds in a thinner or narrower one.
bool ShowsTitle(const Screen &shot)
{
    const QRect band = LoginWindow::OnScreen(LoginWindow::TitleBand);
    return shot.Count(Qt::white, band) >= 400 && shot.BoundingBox(Qt::white, band).width() >= 300;
}

// Each tick colours the title by its second: blue on an even one, white on an odd one.
bool TitleIn(const Screen &shot, const QColor &colour, const QColor &other)
{
    return ShowsTextIn(shot, LoginWindow::OnScreen(LoginWindow::TitleBand), colour, other);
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

    Screen &screen = session.screen;
    QVERIFY2(screen.GrabUntil(ShowsTitle, QStringLiteral("the white title")),
             qPrintable(screen.Error()));
    // Blue and then white again: two ticks have come and gone.
    QVERIFY2(screen.GrabUntil([](const Screen &shot) { return TitleIn(shot, Blue, Qt::white); },
                              QStringLiteral("the title blue, on a tick of an even second")),
             qPrintable(screen.Error()));
    QVERIFY2(screen.GrabUntil([](const Screen &shot) { return TitleIn(shot, Qt::white, Blue); },
                              QStringLiteral("the title white again, on the next odd second")),
             qPrintable(screen.Error()));
    QVERIFY2(session.program.IsRunning(),
             qPrintable(QStringLiteral("Project1 ended: ") + session.program.Outcome()));
    const auto windows = session.input.FindWindows(RunningProgram::WindowName());
    QVERIFY2(windows, qPrintable(session.input.Error()));
    QCOMPARE(*windows, QStringList{session.program.WindowId()});
}

QTEST_GUILESS_MAIN(tst_LoginWindowIdle)
#include "tst_LoginWindowIdle.moc"
