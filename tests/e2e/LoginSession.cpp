#include "LoginSession.h"

#include "LoginWindowLayout.h"
#include "Timeouts.h"

#include <QTest>

LoginSession::LoginSession(bool windowManager, RunningProgram::Options options)
    : server({.windowManager = windowManager}), program(server, std::move(options)), input(server),
      screen(server)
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
    const auto drawn = [](const Screen &shot) {
        return shot.Shows(LoginWindow::CentreLeft, Qt::black) &&
               shot.Shows(LoginWindow::CentreRight, Qt::black);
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
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("bare X server") << false;
    QTest::newRow("openbox") << true;
}
