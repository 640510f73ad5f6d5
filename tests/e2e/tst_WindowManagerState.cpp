#include "Command.h"
#include "LoginSession.h"
#include "LoginWindowLayout.h"
#include "Timeouts.h"
#include "WindowList.h"

#include <QTest>

namespace {

// The title bar's middle, where the ellipse leaves it uncut, with the window at `origin`.
QPoint TitleBarPoint(QPoint origin)
{
    return origin + QPoint(LoginWindow::Outer.width() / 2, 14);
}

} // namespace

// Under a window manager, one maximized state: the manager's own maximize is read back, and
// the title bar's double click restores and maximizes through the manager.
class tst_WindowManagerState : public QObject
{
    Q_OBJECT

private slots:
    void managersMaximizeIsTheWindows_data();
    void managersMaximizeIsTheWindows();
};

void tst_WindowManagerState::managersMaximizeIsTheWindows_data()
{
    QTest::addColumn<WindowManager>("windowManager");
    QTest::newRow("openbox") << WindowManager::Openbox;
    QTest::newRow("xfwm4") << WindowManager::Xfwm4;
}

void tst_WindowManagerState::managersMaximizeIsTheWindows()
{
    QFETCH(WindowManager, windowManager);
    LoginSession session(windowManager);
    QVERIFY2(session.Start(), qPrintable(session.Error()));
    Input &input = session.input;
    const QString &window = session.program.WindowId();
    const QRect screen(0, 0, 1280, 1024);
    std::optional<QRect> place;
    const auto placedAt = [&](const QRect &expected) {
        return session.WaitUntil(
            [&] {
                place = input.WindowGeometry(window);
                return place && *place == expected;
            },
            QStringLiteral("the window at ") + GeometryText(expected));
    };
    const auto lastSeen = [&] {
        return QStringLiteral("last seen at %1; %2")
            .arg(place ? GeometryText(*place) : input.Error(), session.Error());
    };

    const CommandResult maximize =
        RunCommand(session.server.ClientEnvironment(), QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-b"),
                    QStringLiteral("add,maximized_vert,maximized_horz")},
                   Timeouts::Wait());
    QVERIFY2(maximize.Succeeded(), qPrintable(maximize.Failure()));
    QVERIFY2(placedAt(screen), qPrintable(lastSeen()));

    // One double click restores what the manager maximized.
    QVERIFY2(input.DoubleClickAt(TitleBarPoint(screen.topLeft())), qPrintable(input.Error()));
    QVERIFY2(placedAt(LoginWindow::Outer),
             qPrintable(QStringLiteral("after a double click: ") + lastSeen()));

    // And the next maximizes through the manager, which says so in the window's state.
    QVERIFY2(input.DoubleClickAt(TitleBarPoint(LoginWindow::Outer.topLeft())),
             qPrintable(input.Error()));
    QVERIFY2(placedAt(screen), qPrintable(lastSeen()));
    const CommandResult state = RunCommand(
        session.server.ClientEnvironment(), QStringLiteral("xprop"),
        {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")}, Timeouts::Wait());
    QVERIFY2(state.output.contains("_NET_WM_STATE_MAXIMIZED_HORZ") &&
                 state.output.contains("_NET_WM_STATE_MAXIMIZED_VERT") &&
                 !state.output.contains("_NET_WM_STATE_FULLSCREEN"),
             state.output.constData());
}

QTEST_GUILESS_MAIN(tst_WindowManagerState)
#include "tst_WindowManagerState.moc"
