#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "PasswordEntry.h"
#include "SilentSocket.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The title bar's strip in the middle of the top: blue, and lighter to the right. Its bottom
// rows are clear of the caption's letters.
bool ShowsActiveTitleBar(const Screen &shot)
{
    const int row = LoginWindow::Client.top() - 2, middle = LoginWindow::Outer.center().x();
    const QColor left = shot.ColourAt({middle - 60, row}),
                 right = shot.ColourAt({middle + 60, row});
    const auto blue = [](const QColor &colour) {
        return colour.blue() >= colour.red() + 60 && colour.blue() > colour.green();
    };
    return blue(left) && blue(right) && left.lightness() < right.lightness();
}

} // namespace

class tst_LoginWindowShape : public QObject
{
    Q_OBJECT

private slots:
    void opensInPlaceCutToEllipse_data();
    void opensInPlaceCutToEllipse();
    void cutCornerTakesNoClick_data() { AddWindowManagerRows(); }
    void cutCornerTakesNoClick();
    void buttonsInTheSystemFace();
};

void tst_LoginWindowShape::opensInPlaceCutToEllipse_data()
{
    QTest::addColumn<WindowManager>("windowManager");
    QTest::addColumn<bool>("waylandSession");
    QTest::newRow("bare X server") << WindowManager::None << false;
    QTest::newRow("openbox") << WindowManager::Openbox << false;
    QTest::newRow("xfwm4") << WindowManager::Xfwm4 << false;
    // A Wayland display that the program could reach, in a Wayland session, with no Qt
    // platform chosen: the window still needs X11, which is there as well.
    QTest::newRow("Wayland session") << WindowManager::None << true;
}

void tst_LoginWindowShape::opensInPlaceCutToEllipse()
{
    QFETCH(WindowManager, windowManager);
    QFETCH(bool, waylandSession);
    QTemporaryDir folder;
    SilentSocket wayland;
    RunningProgram::Options options;
    if (waylandSession) {
        const QString display = wayland.ListenInFolder(folder.path());
        QVERIFY2(!display.isEmpty(), "no socket for a Wayland display");
        options.environment = {{QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")},
                               {QStringLiteral("WAYLAND_DISPLAY"), display},
                               {QStringLiteral("QT_QPA_PLATFORM"), QString()}};
    }
    LoginSession session(windowManager, options);
    QVERIFY2(session.Start(), qPrintable(session.Error()));

    const auto geometry = session.input.WindowGeometry(session.program.WindowId());
    QVERIFY2(geometry, qPrintable(session.input.Error()));
    QCOMPARE(*geometry, LoginWindow::Outer);

    Screen &screen = session.screen;
    QVERIFY2(screen.GrabUntil(ShowsActiveTitleBar, QStringLiteral("the title bar's blue strip")),
             qPrintable(screen.Error()));
    // The black client area starts right of the border and below the title bar, and fills
    // the window's inner rectangle where the ellipse reaches it.
    QCOMPARE(screen.BoundingBox(Qt::black, LoginWindow::Outer), LoginWindow::Client);

    const QRect outer = LoginWindow::Outer;
    for (const QPoint corner :
         {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()})
        QVERIFY2(screen.Shows(corner, XServer::RootColour()), qPrintable(screen.Describe(corner)));
    for (const double degrees : {45.0, 135.0, 225.0, 315.0}) {
        const QPoint outside = LoginWindow::OnEllipse(degrees, 1.04);
        QVERIFY2(screen.Shows(outside, XServer::RootColour()),
                 qPrintable(QStringLiteral("just outside: ") + screen.Describe(outside)));
        const QPoint inside = LoginWindow::OnEllipse(degrees, 0.96);
        QVERIFY2(screen.Shows(inside, Qt::black),
                 qPrintable(QStringLiteral("just inside: ") + screen.Describe(inside)));
    }
    for (const QPoint end : {LoginWindow::CentreLeft, LoginWindow::CentreRight})
        QVERIFY2(screen.Shows(end, Qt::black), qPrintable(screen.Describe(end)));
}

// The close button lies in the cut-off top-right corner: a click there goes past the window.
// The program takes its input in turn, so once a key typed after the click shows in the
// password box, a close by the click would have hidden the window.
void tst_LoginWindowShape::cutCornerTakesNoClick()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager);
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    Input &input = session.input;

    QVERIFY2(input.ClickAt(LoginWindow::CloseButton), qPrintable(input.Error()));
    QVERIFY2(input.ClickAt(LoginWindow::OnScreen(LoginWindow::PasswordBox).center()) &&
                 input.Type(QStringLiteral("0")),
             qPrintable(input.Error()));
    PasswordEntry entry(session);
    QVERIFY2(entry.WaitForMask(), qPrintable(entry.Error()));
    QVERIFY2(session.program.IsRunning(),
             qPrintable(QStringLiteral("Project1 ended: ") + session.program.Outcome()));

    Screen &screen = session.screen;
    QVERIFY2(screen.Shows(LoginWindow::CloseButton, XServer::RootColour()),
             qPrintable(screen.Describe(LoginWindow::CloseButton)));
}

// The buttons' face is the one shade of button face that the title bar's buttons and the
// message boxes share, not Qt's own lighter grey.
void tst_LoginWindowShape::buttonsInTheSystemFace()
{
    LoginSession session(WindowManager::None);
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    Screen &screen = session.screen;
    QVERIFY2(screen.Grab(), qPrintable(screen.Error()));
    for (const QRect &button : {LoginWindow::EnterButton, LoginWindow::ExitButton}) {
        const QPoint face = LoginWindow::OnScreen(button).topLeft() + QPoint(6, 4);
        QVERIFY2(screen.Shows(face, QColor(0xD4, 0xD0, 0xC8), 0),
                 qPrintable(screen.Describe(face)));
    }
}

QTEST_GUILESS_MAIN(tst_LoginWindowShape)
#include "tst_LoginWindowShape.moc"
