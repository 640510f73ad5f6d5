#include "FakedClock.h"
#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "Polling.h"
#include "TextColour.h"
#include "Timeouts.h"

#include <QDateTime>
#include <QTest>
#include <algorithm>

using namespace std::chrono_literals;

namespace {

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

QImage TimeBox(const Screen &shot)
{
    return shot.Image().copy(LoginWindow::OnScreen(LoginWindow::TimeBox));
}

// Waits until the time box shows another time than `shown`, which it then holds: the login
// window's clock has ticked once more, or more.
bool NextTick(Screen &screen, QImage &shown)
{
    const QImage before = shown;
    return screen.GrabUntil(
        [&](const Screen &shot) {
            shown = TimeBox(shot);
            return shown != before;
        },
        QStringLiteral("another time in the time box"));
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
// from start-up but stays unmapped, so it doesn't count. The clock runs from a few seconds
// before one o'clock: "12:59:5x PM" has a digit in the eighth place, and the ticks work, but
// from "1:00:00 PM" on both windows' clocks fail on every tick. So the reports come in about
// two a second once the login window has been seen alone, and stop at the bound while the
// ticks go on failing; the count never falls. Each tick shows in the time box, which a tick
// fills before it fails.
void tst_LoginClock::failingTicksOpenBoundedReports()
{
    QFETCH(WindowManager, windowManager);
    // Time for the login window to be seen before the first failure, on a loaded machine.
    const qint64 goodSeconds = Timeouts::Scaled(6s).count() / 1000;
    const QString start = QDateTime(QDate(2026, 12, 18), QTime(13, 0))
                              .addSecs(-goodSeconds)
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    LoginSession session(windowManager, FakedClock::Running(start, FakedClock::American()));
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    const auto count = [&session]() -> int {
        const auto windows = session.input.FindWindows(RunningProgram::WindowName());
        return windows ? int(windows->size()) : -1;
    };
    const int full = 1 + MaxOpenReports;
    QList<int> seen{count()};
    QVERIFY2(seen.first() == 1,
             qPrintable(QStringLiteral("%1 windows at the first count: ticks failed before the "
                                       "login window was seen, though the first could fail only "
                                       "%2 s after the start; a larger %3 gives it longer")
                            .arg(seen.first())
                            .arg(goodSeconds)
                            .arg(QLatin1String(Timeouts::ScaleVariable))));
    PollUntil(
        [&] {
            seen << count();
            return seen.last() >= full;
        },
        std::chrono::seconds(goodSeconds) + Timeouts::Wait());
    const QString counted = WindowCounts(seen);
    QCOMPARE(seen.last(), full);
    QVERIFY2(std::is_sorted(seen.cbegin(), seen.cend()), qPrintable(counted));
    QVERIFY2(std::any_of(seen.cbegin(), seen.cend(), [](int n) { return n > 1 && n < full; }),
             qPrintable(QStringLiteral("the reports did not come one after another: ") + counted));

    QVERIFY2(session.WaitUntil([&] { return ReportedOnStandardError(session.program) > 0; },
                               QStringLiteral("a tick's failure past the bound on standard "
                                              "error")),
             qPrintable(session.Error()));
    // Two more ticks, which failed as the others did, and opened no report.
    Screen &screen = session.screen;
    QVERIFY2(screen.Grab(), qPrintable(screen.Error()));
    QImage shown = TimeBox(screen);
    for (int tick = 0; tick < 2; ++tick)
        QVERIFY2(NextTick(screen, shown), qPrintable(screen.Error()));
    QCOMPARE(count(), full);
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
