#include "LoginSession.h"

#include "LoginWindowLayout.h"
#include "Timeouts.h"

#include <QTest>

LoginSession::LoginSession(WindowManager windowManager, RunningProgram::Options options)
    : LoginSession(XServer::Options{.windowManager = windowManager}, std::move(options))
{}

LoginSession::LoginSession(XServer::Options serverOptions, RunningProgram::Options options)
    : server(serverOptions), program(server, std::move(options)), input(server), screen(server)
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
        return shot.Shows(LoginWindow::CentreLeft, Qt::black) &&
               shot.Shows(LoginWindow::OnScreen(LoginWindow::OnlyLoginWindow), Qt::black);
    };
    if (!screen.GrabUntil(drawn, QStringLiteral("the login window's black client area"),
                          Timeouts::Wait)) {
        error = screen.Error();
        return false;
    }
    return true;
}

void AddWindowManagerRows()
{
    QTest::addColumn<WindowManager>("windowManager");
    QTest::newRow("bare X server") << WindowManager::None;
    QTest::newRow("openbox") << WindowManager::Openbox;
}

void AddDesktopManagerRows()
{
    AddWindowManagerRows();
    QTest::newRow("xfwm4") << WindowManager::Xfwm4;
}
