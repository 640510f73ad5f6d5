#include "FakedClock.h"
#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "Polling.h"
#include "TextColour.h"
#include "Timeouts.h"

#include <QTest>
#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Long enough for each window's clock to fail at least once more.
constexpr auto PastMoreTicks = 1500ms;

// At most this many of the program's error reports are open at once; the others go to
// standard error.
constexpr int MaxOpenReports = 4;

const QColor Blue(0x00, 0x00, 0xFF);
const QColor White(0xFF, 0xFF, 0xFF);

// A report that can't be opened at the bound is written to standard error; the same
// failure again only adds to a count written once a minute.
int ReportedOnStandardError(RunningProgram &program)
{
    return int(program.StandardError().count(" n'est pas une valeur enti"));
}

QString WindowCounts(QList<int> seen)
{
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    QStringList texts;
    for (const int number : seen)
        texts << QString::number(number);
    return QStringLiteral("windows counted: ") + texts.join(QStringLiteral(", "));
}

QColor Other(const QColor &colour)
{
    return colour == Blue ? White : Blue;
}

bool PromptIn(const Screen &shot, const QColor &colour)
{
    return ShowsTextIn(shot, LoginWindow::OnScreen(LoginWindow::Prompt), colour, Other(colour));
}

bool TitleIn(const Screen &shot, const QColor &colour)
{
    return ShowsTextIn(shot, LoginWindow::OnScreen(LoginWindow::TitleBand), colour, Other(colour));
}

} // namespace

class tst_LoginClock : public QObject
{
    Q_OBJECT

private slots:
    void frozenSecondColours_data();
    void frozenSecondColours();
    void runningClockRecolours();
    void failingTicksOpenBoundedReports_data() { AddWindowManagerRows(); }
    void failingTicksOpenBoundedReports();
    void timeBoxReadsLeftToRight();
};

// The prompt starts blue and the title white, so each row waits for the one that a tick
// must change, and then looks at the other.
void tst_LoginClock::frozenSecondColours_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("even second, blue") << QStringLiteral("2026-12-18 21:45:38") << Blue;
    QTest::newRow("odd second, white") << QStringLiteral("2026-12-18 21:45:37") << White;
}

void tst_LoginClock::frozenSecondColours()
{
    QFETCH(QString, moment);
    QFETCH(QColor, colour);
    LoginSession session(WindowManager::None, FakedClock::Frozen(moment, FakedClock::German()));
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    Screen &screen = session.screen;
    const bool prompt = colour == White;
    const auto ticked = [&](const Screen &shot) {
        return prompt ? PromptIn(shot, colour) : TitleIn(shot, colour);
    };
    QVERIFY2(screen.GrabUntil(ticked,
                              QStringLiteral("the %1 in %2")
                                  .arg(prompt ? QStringLiteral("prompt") : QStringLiteral("title"),
                                       colour.name())),
             qPrintable(screen.Error()));
    QVERIFY(PromptIn(screen, colour));
    QVERIFY(TitleIn(screen, colour));
}

// Blue and then white again can only come from two ticks that read different seconds.
void tst_LoginClock::runningClockRecolours()
{
    LoginSession session(
        WindowManager::None,
        FakedClock::Running(QStringLiteral("2026-12-18 21:45:30"), FakedClock::German()));
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    Screen &screen = session.screen;
    QVERIFY2(screen.GrabUntil([](const Screen &shot) { return TitleIn(shot, Blue); },
                              QStringLiteral("the blue title")),
             qPrintable(screen.Error()));
    QVERIFY2(screen.GrabUntil([](const Screen &shot) { return TitleIn(shot, White); },
                              QStringLiteral("the title white again")),
             qPrintable(screen.Error()));
    QVERIFY(PromptIn(screen, White));
}

// The mapped windows count: the login window and each open report. The content window exists
// from start-up but stays unmapped, so it doesn't count. Both windows' clocks fail on every
// tick, so the reports come in about two a second, and stop at the bound while the ticks go
// on failing. The first ticks may come before the login window is seen, so the count may
// start above 1; it never falls.
void tst_LoginClock::failingTicksOpenBoundedReports()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager, FakedClock::Frozen(QStringLiteral("2026-12-18 09:05:07"),
                                                           FakedClock::American()));
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    const auto count = [&session]() -> int {
        const auto windows = session.input.FindWindows(RunningProgram::WindowName());
        return windows ? int(windows->size()) : -1;
    };
    const int full = 1 + MaxOpenReports;
    QList<int> seen;
    PollUntil(
        [&] {
            seen << count();
            return seen.last() >= full;
        },
        Timeouts::Wait());
    const QString counted = WindowCounts(seen);
    QCOMPARE(seen.last(), full);
    QVERIFY2(std::is_sorted(seen.cbegin(), seen.cend()), qPrintable(counted));
    QVERIFY2(std::any_of(seen.cbegin(), seen.cend(), [](int n) { return n > 1 && n < full; }),
             qPrintable(QStringLiteral("the reports did not come one after another: ") + counted));

    QVERIFY2(session.WaitUntil([&] { return ReportedOnStandardError(session.program) > 0; },
                               QStringLiteral("a tick's failure past the bound on standard "
                                              "error")),
             qPrintable(session.Error()));
    const bool changed = PollUntil([&] { return count() != full; }, PastMoreTicks);
    QVERIFY2(!changed, qPrintable(QStringLiteral("%1 windows after the bound").arg(count())));
    QCOMPARE(ReportedOnStandardError(session.program), 1);
}

// Under ar_SA the time text is "10:45:38 ص", whose first strong letter is Arabic. The box
// still reads left to right from its start: its left part shows the digits pixel for pixel
// as the box of de_DE's "10:45:38" does.
void tst_LoginClock::timeBoxReadsLeftToRight()
{
    const QString moment = QStringLiteral("2009-03-01 10:45:38");
    // The digits "10:45", inside the box's sunken edge.
    const QRect digits = LoginWindow::OnScreen(LoginWindow::TimeBox).adjusted(3, 3, -50, -3);
    QImage seen[2];
    const QString locales[2] = {FakedClock::German(), QStringLiteral("ar_SA.UTF-8")};
    for (int i = 0; i < 2; ++i) {
        LoginSession session(WindowManager::None, FakedClock::Frozen(moment, locales[i]));
        QVERIFY2(session.Start(), qPrintable(session.Error()));
        QVERIFY2(session.screen.GrabUntil([](const Screen &shot) { return TitleIn(shot, Blue); },
                                          QStringLiteral("the first tick")),
                 qPrintable(session.screen.Error()));
        seen[i] = session.screen.Image().copy(digits);
    }
    QVERIFY2(seen[0] == seen[1], "the Arabic locale's time box does not start with the time");
}

QTEST_GUILESS_MAIN(tst_LoginClock)
#include "tst_LoginClock.moc"
