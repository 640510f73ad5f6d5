#include "ContentWindowLayout.h"
#include "FakedClock.h"
#include "LoginSession.h"
#include "PasswordEntry.h"
#include "PictureComparison.h"
#include "TextColour.h"
#include "Timeouts.h"

#include <QDir>
#include <QTest>

namespace {

// The program decodes the same files with the same decoder and draws them 1:1; this leaves
// room for a rounding step, far below the difference between neighbouring pixels that a
// shift by one would show.
constexpr int PictureTolerance = 2;

const QColor Blue(0x00, 0x00, 0xFF);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Lime(0x00, 0xFF, 0x00);
const QColor Red(0xFF, 0x00, 0x00);

QImage Picture(const char *name)
{
    return QImage(QDir(QStringLiteral(PICTURES_DIR)).filePath(QLatin1String(name)));
}

// The made-by and maker labels are blue on an even tick digit and yellow on an odd one; the
// years label is lime and red with them.
bool CreditsIn(const Screen &shot, bool even)
{
    using namespace ContentWindow;
    const QColor label = even ? Blue : Yellow, otherLabel = even ? Yellow : Blue;
    const QColor years = even ? Lime : Red, otherYears = even ? Red : Lime;
    return ShowsTextIn(shot, OnScreen(MadeByLabel), label, otherLabel) &&
           ShowsTextIn(shot, OnScreen(MakerLabel), label, otherLabel) &&
           ShowsTextIn(shot, OnScreen(YearsLabel), years, otherYears);
}

QString Failure(const char *what, const PictureComparison &comparison)
{
    return QStringLiteral("%1: %2 pixels differ; the first: %3")
        .arg(QLatin1String(what))
        .arg(comparison.differing)
        .arg(comparison.first);
}

} // namespace

class tst_ContentWindow : public QObject
{
    Q_OBJECT

public:
    enum class Seen
    {
        Large,
        Credits
    };
    Q_ENUM(Seen)

private slots:
    void frozenSecond_data();
    void frozenSecond();
    void runningClockRecolours();
    void closeButtonEndsProgram_data() { AddWindowManagerRows(); }
    void closeButtonEndsProgram();

private:
    static void LogIn(LoginSession &session);
};

void tst_ContentWindow::LogIn(LoginSession &session)
{
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    PasswordEntry entry(session);
    QVERIFY2(entry.Submit(PasswordEntry::DemonstrationPassword()), qPrintable(entry.Error()));
    QVERIFY2(entry.WaitForContentWindow(), qPrintable(entry.Error()));
}

// Every tick reads the same second, so what the window shows is fixed by it.
void tst_ContentWindow::frozenSecond_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("even");
    QTest::addColumn<Seen>("seen");
    QTest::newRow("second 37, odd")
        << QStringLiteral("2026-12-18 21:45:37") << false << Seen::Large;
    QTest::newRow("second 38, even")
        << QStringLiteral("2026-12-18 21:45:38") << true << Seen::Large;
    QTest::newRow("second 39, odd, ends in 9")
        << QStringLiteral("2026-12-18 21:45:39") << false << Seen::Credits;
    QTest::newRow("second 40, even, ends in 0")
        << QStringLiteral("2026-12-18 21:45:40") << true << Seen::Credits;
}

void tst_ContentWindow::frozenSecond()
{
    QFETCH(QString, moment);
    QFETCH(bool, even);
    QFETCH(Seen, seen);
    LoginSession session(WindowManager::None, FakedClock::Frozen(moment, FakedClock::German()));
    LogIn(session);
    if (QTest::currentTestFailed())
        return;

    Screen &screen = session.screen;
    QVERIFY2(screen.GrabUntil([even](const Screen &shot) { return CreditsIn(shot, even); },
                              even ? QStringLiteral("blue credit labels and a lime years label")
                                   : QStringLiteral("yellow credit labels and a red years label")),
             qPrintable(screen.Error()));

    using namespace ContentWindow;
    if (seen == Seen::Large) {
        const auto large =
            ComparePicture(screen.Image(), OnScreen(PictureArea), Picture("waterfall.jpg"),
                           OnScreen(LargePictureOrigin), PictureTolerance);
        QVERIFY2(large.Matches(), qPrintable(Failure("the large picture", large)));
        return;
    }
    const auto credits =
        ComparePicture(screen.Image(), OnScreen(CreditsSeen), Picture("credits.jpg"),
                       OnScreen(CreditsPictureOrigin), PictureTolerance);
    QVERIFY2(credits.Matches(), qPrintable(Failure("the credits picture", credits)));
    // Right of the credits picture and below it, the picture area shows the window colour.
    const QRect right(CreditsSeen.right() + 1, 0, 2, CreditsSeen.height());
    const QRect below(0, CreditsSeen.bottom() + 1, PictureArea.width(), 3);
    for (const QRect &strip : {right, below})
        QCOMPARE(screen.Count(WindowColour(), OnScreen(strip)), strip.width() * strip.height());
}

// The labels change together: the other colours can only come from a tick that read a
// second of the other parity.
void tst_ContentWindow::runningClockRecolours()
{
    LoginSession session(
        WindowManager::None,
        FakedClock::Running(QStringLiteral("2026-12-18 21:45:30"), FakedClock::German()));
    LogIn(session);
    if (QTest::currentTestFailed())
        return;

    Screen &screen = session.screen;
    bool even = false;
    QVERIFY2(screen.GrabUntil(
                 [&even](const Screen &shot) {
                     even = CreditsIn(shot, true);
                     return even || CreditsIn(shot, false);
                 },
                 QStringLiteral("the credit labels in the colours of a tick")),
             qPrintable(screen.Error()));
    QVERIFY2(screen.GrabUntil([even](const Screen &shot) { return CreditsIn(shot, !even); },
                              QStringLiteral("the credit labels in the other colours")),
             qPrintable(screen.Error()));
}

// The login window is hidden by then, so closing the content window leaves none on the screen.
void tst_ContentWindow::closeButtonEndsProgram()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager);
    LogIn(session);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(session.input.ClickAt(ContentWindow::CloseButton), qPrintable(session.input.Error()));
    if (!session.program.WaitForExit(Timeouts::Wait()))
        QFAIL(qPrintable(QStringLiteral("Project1 was still running %1 ms after the click; %2")
                             .arg(Timeouts::Wait().count())
                             .arg(session.Circumstances())));
    // A sanitizer's finding ends the program with 86, and its report tells why.
    QVERIFY2(session.program.ExitStatus() == QProcess::NormalExit &&
                 session.program.ExitCode() == 0,
             qPrintable(session.program.Outcome()));
}

QTEST_GUILESS_MAIN(tst_ContentWindow)
#include "tst_ContentWindow.moc"
