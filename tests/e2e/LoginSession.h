#pragma once

#include "Input.h"
#include "RunningProgram.h"
#include "Screen.h"
#include "XServer.h"

#include <QString>
#include <functional>

// Project1 on an X server of its own, started up to its login window drawn, with the hands
// and eyes to test it.
class LoginSession
{
public:
    explicit LoginSession(WindowManager windowManager, RunningProgram::Options options = {});
    LoginSession(XServer::Options serverOptions, RunningProgram::Options options);

    // Starts the server and the program and waits until the login window's client area is
    // drawn; false with Error() set when a step fails.
    bool Start();
    const QString &Error() const { return error; }
    // Looks at `condition` until it holds, within Timeouts::Wait(); false with Error() naming
    // `what` it waited for, and the circumstances, when it doesn't.
    bool WaitUntil(const std::function<bool()> &condition, const QString &what);
    // What the program has written and the windows, for the message of a wait that ran out.
    QString Circumstances() { return program.Circumstances(); }

    // Declared in the order they start; they stop in the reverse one.
    XServer server;
    RunningProgram program;
    Input input;
    Screen screen;

private:
    QString error;
};

// A _data() table of one column, "windowManager" (a WindowManager): a row on a bare X server,
// one under openbox.
void AddWindowManagerRows();
// The same with a row under xfwm4 too, for the tests of how the windows behave under the
// window managers of users' desktops.
void AddDesktopManagerRows();
