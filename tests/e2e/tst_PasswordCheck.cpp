#include "Command.h"
#include "ContentWindowLayout.h"
#include "FileFlipper.h"
#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "PasswordEntry.h"
#include "Polling.h"
#include "Timeouts.h"
#include "WindowList.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <utility>

namespace {

// A user's own password: like the demonstration one, ten digits with a leading 0.
const char *const OwnPassword = "0918273645";

// A settings file that is not text at all.
const QByteArray DamagedSettings("\x7f\x45\x4c\x46\x02\x01\x01\x00\xff\xfe\n[Section\n");

// The wrong-password message: a small window whose frame, as the user sees it, is centred on
// the screen within a pixel.
bool IsMessageBoxPlace(const QRect &frame)
{
    const QPoint screenCentre = QRect(QPoint(0, 0), XServer::Options{}.screen).center();
    const QPoint offset = frame.center() - screenCentre;
    return frame.width() < 420 && frame.height() < 240 && std::abs(offset.x()) <= 1 &&
           std::abs(offset.y()) <= 1;
}

// The report of a settings file that can't be used: a small window too, wider for its longer
// text, where the report is put.
bool IsReportPlace(const QRect &frame)
{
    return frame.width() < ContentWindow::Outer.width() * 3 / 4 &&
           frame.height() < ContentWindow::Outer.height() / 2;
}

bool ShowsLoginWindow(const Screen &shot)
{
    return shot.Shows(LoginWindow::CentreLeft, Qt::black) &&
           shot.Shows(LoginWindow::CentreRight, Qt::black);
}

// The report lies over the login window's right half.
bool ShowsLoginWindowLeft(const Screen &shot)
{
    return shot.Shows(LoginWindow::CentreLeft, Qt::black);
}

bool LoginWindowGone(const Screen &shot)
{
    return shot.Shows(LoginWindow::OnScreen(LoginWindow::OnlyLoginWindow), XServer::RootColour());
}

// Through the tool as a user would run it: the password on a pipe, the digest into the
// settings file that the options name, under the program's XDG_CONFIG_HOME or XDG_CONFIG_DIRS.
bool WriteOwnDigest(const RunningProgram &program, const QStringList &options,
                    const QString &password, QString &error)
{
    QProcess tool;
    tool.setProcessEnvironment(program.Environment());
    tool.start(QStringLiteral(ACCESS_DIGEST_PATH), options);
    tool.write(password.toUtf8() + '\n');
    tool.closeWriteChannel();
    if (!tool.waitForFinished(int(Timeouts::Wait().count())) ||
        tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        error = QStringLiteral("access-digest %1 failed: %2")
                    .arg(options.join(QLatin1Char(' ')),
                         QString::fromLocal8Bit(tool.readAllStandardError()));
        return false;
    }
    return true;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_PasswordCheck : public QObject
{
    Q_OBJECT

private slots:
    void wrongThenRight_data();
    void wrongThenRight();
    void ownPasswordReplacesDemonstration_data();
    void ownPasswordReplacesDemonstration();
    void enterInPasswordBoxSubmitsNothing_data() { AddWindowManagerRows(); }
    void enterInPasswordBoxSubmitsNothing();
    void keyboardOnly_data() { AddWindowManagerRows(); }
    void keyboardOnly();
    void damagedSettingsFileOpensNothing_data() { AddWindowManagerRows(); }
    void damagedSettingsFileOpensNothing();
    void clickBesideAPairKeepsItWhole();
    void settingsFileReplacedDuringClicks_data();
    void settingsFileReplacedDuringClicks();

private:
    static void RefusedWithMessage(LoginSession &session, PasswordEntry &entry,
                                   const QString &password);
    static void MessageAnswered(LoginSession &session, PasswordEntry &entry, const QString &box,
                                bool report = false);
    static void OpensContentWindow(LoginSession &session, PasswordEntry &entry,
                                   const QString &password);
    static void ContentWindowAlone(LoginSession &session, const QString &content);
};

void tst_PasswordCheck::RefusedWithMessage(LoginSession &session, PasswordEntry &entry,
                                           const QString &password)
{
    QVERIFY2(entry.Submit(password), qPrintable(entry.Error()));
    const auto box = entry.WaitForMessageBox();
    QVERIFY2(box, qPrintable(entry.Error()));
    MessageAnswered(session, entry, *box);
}

// The window beside the login window is the message, or the report that no password can be
// accepted, the login window shows behind it, and once it is answered the login window is the
// program's only window again.
void tst_PasswordCheck::MessageAnswered(LoginSession &session, PasswordEntry &entry,
                                        const QString &box, bool report)
{
    std::optional<QRect> place;
    // The frame comes after the box is mapped, and the box is centred again once it is known.
    QVERIFY2(session.WaitUntil(
                 [&] {
                     place = session.input.FrameGeometry(box);
                     return place && (report ? IsReportPlace(*place) : IsMessageBoxPlace(*place));
                 },
                 report ? QStringLiteral("the report in its place")
                        : QStringLiteral("the message box centred on the screen")),
             qPrintable(
                 QStringLiteral("the message box last seen at %1; %2")
                     .arg(place ? GeometryText(*place) : session.input.Error(), session.Error())));
    QVERIFY2(session.screen.GrabUntil(report ? ShowsLoginWindowLeft : ShowsLoginWindow,
                                      QStringLiteral("the login window")),
             qPrintable(session.screen.Error()));

    QVERIFY2(session.input.Key(QStringLiteral("Return")), qPrintable(session.input.Error()));
    QVERIFY2(entry.WaitForLoginWindowAlone(), qPrintable(entry.Error()));
}

void tst_PasswordCheck::OpensContentWindow(LoginSession &session, PasswordEntry &entry,
                                           const QString &password)
{
    QVERIFY2(entry.Submit(password), qPrintable(entry.Error()));
    const auto content = entry.WaitForContentWindow();
    QVERIFY2(content, qPrintable(entry.Error()));
    ContentWindowAlone(session, *content);
}

// The one window in the login window's place is the content window, where it belongs.
void tst_PasswordCheck::ContentWindowAlone(LoginSession &session, const QString &content)
{
    QVERIFY2(session.screen.GrabUntil(LoginWindowGone,
                                      QStringLiteral("the root where the login window was")),
             qPrintable(session.screen.Error()));
    const auto place = session.input.WindowGeometry(content);
    QVERIFY2(place, qPrintable(session.input.Error()));
    QCOMPARE(*place, ContentWindow::Outer);
}

// Under fluxbox too, which frames the box only once it is mapped.
void tst_PasswordCheck::wrongThenRight_data()
{
    AddDesktopManagerRows();
    QTest::newRow("fluxbox") << WindowManager::Fluxbox;
}

// The message leaves the login window as it was, and the password box can be used again.
void tst_PasswordCheck::wrongThenRight()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager);
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    PasswordEntry entry(session);

    RefusedWithMessage(session, entry, QStringLiteral("123456789"));
    if (QTest::currentTestFailed())
        return;
    OpensContentWindow(session, entry, PasswordEntry::DemonstrationPassword());
}

// The tool writes the system's file too where the program looks for it: under
// XDG_CONFIG_DIRS.
void tst_PasswordCheck::ownPasswordReplacesDemonstration_data()
{
    QTest::addColumn<WindowManager>("windowManager");
    QTest::addColumn<QStringList>("toolOptions");

    const QStringList user{QStringLiteral("--write")};
    QTest::newRow("the user's file, bare X server") << WindowManager::None << user;
    QTest::newRow("the user's file, openbox") << WindowManager::Openbox << user;
    QTest::newRow("the system's file, openbox")
        << WindowManager::Openbox
        << QStringList{QStringLiteral("--write"), QStringLiteral("--system")};
}

void tst_PasswordCheck::ownPasswordReplacesDemonstration()
{
    QFETCH(WindowManager, windowManager);
    QFETCH(QStringList, toolOptions);
    LoginSession session(windowManager);
    QString error;
    QVERIFY2(WriteOwnDigest(session.program, toolOptions, QLatin1String(OwnPassword), error),
             qPrintable(error));
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    PasswordEntry entry(session);

    RefusedWithMessage(session, entry, PasswordEntry::DemonstrationPassword());
    if (QTest::currentTestFailed())
        return;
    OpensContentWindow(session, entry, QLatin1String(OwnPassword));
}

void tst_PasswordCheck::enterInPasswordBoxSubmitsNothing()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager);
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    PasswordEntry entry(session);

    QVERIFY2(entry.Type(PasswordEntry::DemonstrationPassword()), qPrintable(entry.Error()));
    QVERIFY2(entry.WaitForMask(), qPrintable(entry.Error()));
    QVERIFY2(session.input.Key(QStringLiteral("Return")), qPrintable(session.input.Error()));
    // The program takes the keys in turn, and a check of the password would be done before it
    // took the next one: once the box is seen emptied by the keys after Return, the content
    // window or the message would be there had Return submitted the password.
    QVERIFY2(session.input.Key(QStringLiteral("ctrl+a")) &&
                 session.input.Key(QStringLiteral("BackSpace")),
             qPrintable(session.input.Error()));
    QVERIFY2(entry.WaitForEmptyBox(), qPrintable(entry.Error()));
    QVERIFY2(session.program.IsRunning(),
             qPrintable(QStringLiteral("Project1 ended: ") + session.program.Outcome()));
    const auto windows = session.input.FindWindows(RunningProgram::WindowName());
    QVERIFY2(windows, qPrintable(session.input.Error()));
    QCOMPARE(*windows, QStringList{session.program.WindowId()});
}

// No click at all: the focus starts in the password box, Tab reaches "ENTER", and after the
// message the focus is back on "ENTER", so that Shift+Tab returns to the box.
void tst_PasswordCheck::keyboardOnly()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager);
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    PasswordEntry entry(session);
    Input &input = session.input;

    QVERIFY2(input.Type(QStringLiteral("123456789")), qPrintable(input.Error()));
    QVERIFY2(input.Key(QStringLiteral("Tab")) && input.Key(QStringLiteral("Return")),
             qPrintable(input.Error()));
    QVERIFY2(entry.WaitForMessageBox(), qPrintable(entry.Error()));
    QVERIFY2(input.Key(QStringLiteral("Return")), qPrintable(input.Error()));
    QVERIFY2(entry.WaitForLoginWindowAlone(), qPrintable(entry.Error()));

    // Back in the box, its whole text selected, so that typing replaces it.
    QVERIFY2(input.Key(QStringLiteral("shift+Tab")), qPrintable(input.Error()));
    QVERIFY2(input.Type(PasswordEntry::DemonstrationPassword()), qPrintable(input.Error()));
    QVERIFY2(input.Key(QStringLiteral("Tab")) && input.Key(QStringLiteral("space")),
             qPrintable(input.Error()));
    QVERIFY2(entry.WaitForContentWindow(), qPrintable(entry.Error()));
}

// The demonstration password must not stand in for a digest that the file may have held.
void tst_PasswordCheck::damagedSettingsFileOpensNothing()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager);
    const QString file =
        session.program.SettingsFolder() + QStringLiteral("/Project1/Project1.conf");
    QFile garbage(file);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()) && garbage.open(QIODevice::WriteOnly));
    garbage.write(DamagedSettings);
    garbage.close();
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    PasswordEntry entry(session);

    QVERIFY2(entry.Submit(PasswordEntry::DemonstrationPassword()), qPrintable(entry.Error()));
    QVERIFY2(entry.WaitForMessageBox(), qPrintable(entry.Error()));
    QVERIFY2(session.input.Key(QStringLiteral("Return")), qPrintable(session.input.Error()));
    QVERIFY2(entry.WaitForLoginWindowAlone(), qPrintable(entry.Error()));
    const QString notice = QStringLiteral("Project1: Le réglage AccessPasswordDigest de %1 est "
                                          "illisible : la ligne 1 n'est pas du texte. Aucun mot de "
                                          "passe n'est accepté.\n")
                               .arg(file);
    QVERIFY2(QString::fromLocal8Bit(session.program.StandardError()).contains(notice),
             session.program.StandardError().constData());
}

// A character above U+FFFF is one mask: a click between the first two masks of "😀789" puts
// the cursor after the pair, never between its halves, so that typing there and BackSpace
// take whole characters, and what is checked is what was meant: "789".
void tst_PasswordCheck::clickBesideAPairKeepsItWhole()
{
    LoginSession session(WindowManager::Openbox);
    QString error;
    QVERIFY2(
        WriteOwnDigest(session.program, {QStringLiteral("--write")}, QStringLiteral("789"), error),
        qPrintable(error));
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    PasswordEntry entry(session);
    // Pasted, not typed: xdotool types a character that the keyboard lacks on a key that it
    // maps for the moment, and the program may read the key before it learns the new map.
    const QString pair = QStringLiteral("\U0001F600");
    QProcess clipboard;
    clipboard.setProcessEnvironment(session.server.ClientEnvironment());
    clipboard.start(
        QStringLiteral("xclip"),
        {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QVERIFY2(clipboard.waitForStarted(), qPrintable(clipboard.errorString()));
    clipboard.write(pair.toUtf8());
    clipboard.waitForBytesWritten();
    clipboard.closeWriteChannel();
    const auto served = [&session, &pair] {
        return RunCommand(session.server.ClientEnvironment(), QStringLiteral("xclip"),
                          {QStringLiteral("-o"), QStringLiteral("-selection"),
                           QStringLiteral("clipboard")},
                          Timeouts::Wait())
                   .output == pair.toUtf8();
    };
    QVERIFY2(PollUntil(served, Timeouts::Wait()), "xclip took no clipboard");
    Input &input = session.input;
    QVERIFY2(entry.Type(QStringLiteral("789")) && input.Key(QStringLiteral("Home")) &&
                 input.Key(QStringLiteral("ctrl+v")),
             qPrintable(entry.Error() + input.Error()));

    // The masks' white, drawn whole once it stays the same from one screenshot to the next.
    const QRect box = LoginWindow::OnScreen(LoginWindow::PasswordBox).adjusted(3, 3, -3, -3);
    QRect masks;
    const auto drawn = [&](const Screen &shot) {
        const QRect before = std::exchange(masks, shot.BoundingBox(Qt::white, box));
        return masks.width() > 20 && masks == before;
    };
    QVERIFY2(session.screen.GrabUntil(drawn, QStringLiteral("the masks")),
             qPrintable(session.screen.Error()));
    QVERIFY2(input.ClickAt({masks.left() + masks.width() / 4, masks.center().y()}) &&
                 input.Type(QStringLiteral("x")) && input.Key(QStringLiteral("BackSpace")) &&
                 input.Key(QStringLiteral("BackSpace")),
             qPrintable(input.Error()));
    QVERIFY2(input.ClickAt(LoginWindow::OnScreen(LoginWindow::EnterButton).center()),
             qPrintable(input.Error()));
    QVERIFY2(entry.WaitForContentWindow(), qPrintable(entry.Error()));
    clipboard.kill();
    clipboard.waitForFinished();
}

// The right password, typed while the settings file is replaced again and again with one
// that holds another digest, or with a damaged one: each click ends in the message or in the
// content window, never in both or neither, whichever file each reading finds.
void tst_PasswordCheck::settingsFileReplacedDuringClicks_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("the right digest and another") << false;
    QTest::newRow("the right digest and a damaged file") << true;
}

void tst_PasswordCheck::settingsFileReplacedDuringClicks()
{
    QFETCH(bool, damaged);
    LoginSession session(WindowManager::Openbox);
    const QString file =
        session.program.SettingsFolder() + QStringLiteral("/Project1/Project1.conf");
    const QStringList write{QStringLiteral("--write")};
    QString error;
    QVERIFY2(WriteOwnDigest(session.program, write, QStringLiteral("another-one"), error),
             qPrintable(error));
    const QByteArray other = damaged ? DamagedSettings : FileBytes(file);
    QVERIFY2(WriteOwnDigest(session.program, write, QLatin1String(OwnPassword), error),
             qPrintable(error));
    const QByteArray right = FileBytes(file);
    QVERIFY(!right.isEmpty() && !other.isEmpty() && right != other);
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    PasswordEntry entry(session);
    const QString &login = session.program.WindowId();

    // The right file is there a quarter of the time: the content window, which ends the
    // clicks, comes at about one click in four, and a click whose two tests each read the
    // file would find different ones at more than one in three.
    FileFlipper flipper(file, {right, other, other, other});
    constexpr int mostClicks = 8;
    bool opened = false;
    for (int click = 0; click < mostClicks && !opened; ++click) {
        const int flipsBefore = flipper.Flips();
        QVERIFY2(entry.Submit(QLatin1String(OwnPassword)), qPrintable(entry.Error()));
        std::optional<QStringList> windows;
        const auto answered = [&] {
            windows = session.input.FindWindows(RunningProgram::WindowName());
            return windows && ((windows->size() == 2 && windows->contains(login)) ||
                               (windows->size() == 1 && windows->first() != login));
        };
        QVERIFY2(
            PollUntil(answered, Timeouts::Wait()),
            qPrintable(QStringLiteral("click %1: the program's windows were %2; %3")
                           .arg(click + 1)
                           .arg(windows ? windows->join(QLatin1Char(' ')) : session.input.Error(),
                                session.Circumstances())));
        opened = windows->size() == 1;
        if (opened)
            ContentWindowAlone(session, windows->first());
        else
            MessageAnswered(session, entry, windows->at(windows->indexOf(login) == 0 ? 1 : 0),
                            damaged);
        if (QTest::currentTestFailed()) {
            qWarning("click %d failed, the file replaced %d times meanwhile", click + 1,
                     flipper.Flips() - flipsBefore);
            return;
        }
        QVERIFY2(session.program.IsRunning(),
                 qPrintable(QStringLiteral("Project1 ended: ") + session.program.Outcome()));
    }
    QVERIFY2(flipper.Error().isEmpty(), qPrintable(flipper.Error()));
    QVERIFY2(flipper.Flips() > mostClicks, "the file was hardly replaced");
}

QTEST_GUILESS_MAIN(tst_PasswordCheck)
#include "tst_PasswordCheck.moc"
