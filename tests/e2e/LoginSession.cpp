/*
 * Brings up an X server, then the program on it, and counts the session as started once a
 * screenshot shows the login window drawn. A step that fails leaves its own message in `error` and
 * the later ones are not tried. The file also fills the window manager tables that data-driven
 * tests run over.
 */
#include "LoginSession.h"

#include "LoginWindowLayout.h"
#include "Polling.h"
#include "Timeouts.h"

#include <QTest>

LoginSession::LoginSession(WindowManager windowManager, RunningProgram::Options options)
    : LoginSession(XServer::Options{.windowManager = windowManager}, std::move(options))
{}

// The lambda runs when a wait needs its message, so it reports the program's state at that time.
LoginSession::LoginSession(XServer::Options serverOptions, RunningProgram::Options options)
    : server(serverOptions), program(server, std::move(options)), input(server),
      screen(server, [this] { return Circumstances(); })
{}

bool LoginSession::Start()
{
    if (!server.Start()) {
        error = server.Error();
        return false;
    }
    if (!program.Start()) {
        error = program.Error();
        return false;
    }
    // Two points apart that no component covers, at any screen resolution.
    const auto drawn = [](const Screen &shot) {
        // On screen these are 95,416 and 109,438: the client area starts at 89,138, and
        // OnlyLoginWindow adds 20,300.
        return shot.Shows(LoginWindow::CentreLeft, Qt::black) &&
               shot.Shows(LoginWindow::OnScreen(LoginWindow::OnlyLoginWindow), Qt::black);
    };
    if (!screen.GrabUntil(drawn, QStringLiteral("the login window's black client area"))) {
        error = screen.Error();
        return false;
    }
    return true;
}

bool LoginSession::WaitUntil(const std::function<bool()> &condition, const QString &what)
{
    if (PollUntil(condition, Timeouts::Wait()))
        return true;
    error = QStringLiteral("did not see %1 within %2 ms; %3")
                .arg(what)
                .arg(Timeouts::Wait().count())
                .arg(Circumstances());
    return false;
}

void AddWindowManagerRows()
{
    QTest::addColumn<WindowManager>("windowManager");
    QTest::newRow("bare X server") << WindowManager::None;
    QTest::newRow("openbox") << WindowManager::Openbox;
}

void AddDesktopManagerRows()
{
    // Also adds the column, which must exist before a row is added.
    AddWindowManagerRows();
    QTest::newRow("xfwm4") << WindowManager::Xfwm4;
}
