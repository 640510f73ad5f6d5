#include "XServer.h"

#include "Command.h"
#include "Polling.h"
#include "Timeouts.h"
#include "WindowList.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Each process leads a group of its own, which holds what it starts: the session bus that
// dbus-run-session starts for xfwm4, and the AT-SPI bus that that bus starts in turn, which
// would outlive a dbus-run-session ended alone. The whole group is asked to end, and what is
// left of it once the leader has gone is killed.
void Stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    const pid_t group = pid_t(process.processId());
    ::kill(-group, SIGTERM);
    if (!process.waitForFinished(int(Timeouts::Stop().count()))) {
        ::kill(-group, SIGKILL);
        process.waitForFinished(int(Timeouts::Stop().count()));
    }
    ::kill(-group, SIGKILL);
}

// The manager's program; none for WindowManager::None.
QString ManagerProgram(WindowManager manager)
{
    switch (manager) {
    case WindowManager::None:
        break;
    case WindowManager::Openbox:
        return QStringLiteral("openbox");
    case WindowManager::Xfwm4:
        return QStringLiteral("xfwm4");
    case WindowManager::Fluxbox:
        return QStringLiteral("fluxbox");
    }
    return {};
}

} // namespace

XServer::XServer() : XServer(Options{})
{}

XServer::XServer(Options options) : options(options)
{
    // A group of its own; and gone with the test, should CTest kill the test at its timeout.
    const auto ownGroup = [] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    };
    server.setChildProcessModifier(ownGroup);
    windowManager.setChildProcessModifier(ownGroup);
    compositor.setChildProcessModifier(ownGroup);
}

XServer::~XServer()
{
    connection.Close();
    Stop(compositor);
    Stop(windowManager);
    Stop(server);
}

bool XServer::Start()
{
    return StartServer() && (options.dotsPerInch == 0 || SetResolution()) &&
           (!HasWindowManager() || StartWindowManager()) && PaintRoot() &&
           (!options.compositor || StartCompositor());
}

QProcessEnvironment XServer::ClientEnvironment() const
{
    QProcessEnvironment environment = home.Apply(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

QString XServer::DescribeWindows()
{
    return QStringLiteral("the windows on %1:\n%2").arg(display, ::DescribeWindows(connection));
}

// Xvfb picks the first free display itself and writes its number to standard output once it
// accepts connections, so parallel tests never race for a display number.
bool XServer::StartServer()
{
    const QString screen = QStringLiteral("%1x%2x%3")
                               .arg(options.screen.width())
                               .arg(options.screen.height())
                               .arg(options.depth);
    if (!scratch.isValid() || !home.IsValid())
        return Fail(QStringLiteral("no temporary folder for the X server"));
    // Only the display number is read from standard output; the log goes to a file, so that
    // a full pipe can never stall the server.
    server.setProcessEnvironment(home.Apply(QProcessEnvironment::systemEnvironment()));
    server.setStandardErrorFile(scratch.filePath(QStringLiteral("Xvfb.log")));
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                  QStringLiteral("0"), screen});
    if (!server.waitForStarted(int(Timeouts::Start().count())))
        return Fail(QStringLiteral("Xvfb did not start: %1").arg(server.errorString()));
    const QDeadlineTimer deadline(Timeouts::Start());
    QByteArray number;
    while (!number.endsWith('\n')) {
        if (deadline.hasExpired() || server.state() == QProcess::NotRunning)
            return Fail(QStringLiteral("Xvfb named no display within %1 ms: %2")
                            .arg(Timeouts::Start().count())
                            .arg(Log(QStringLiteral("Xvfb.log"))));
        server.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        number += server.readAllStandardOutput();
    }
    display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return connection.Open(display) || Fail(connection.Error());
}

bool XServer::StartWindowManager()
{
    windowManager.setProcessEnvironment(ClientEnvironment());
    windowManager.setStandardOutputFile(QProcess::nullDevice());
    windowManager.setStandardErrorFile(scratch.filePath(QStringLiteral("manager.log")));
    // xfwm4 wants a session bus for its settings; a private one goes with it.
    const bool xfwm4 = options.windowManager == WindowManager::Xfwm4;
    const QString name = ManagerProgram(options.windowManager);
    if (xfwm4) {
        windowManager.start(QStringLiteral("dbus-run-session"),
                            {QStringLiteral("--"), name, QStringLiteral("--compositor=off")});
    } else if (options.windowManager == WindowManager::Fluxbox) {
        if (!WriteFluxboxSettings())
            return false;
        windowManager.start(name, {});
    } else {
        windowManager.start(name, {});
    }
    if (!windowManager.waitForStarted(int(Timeouts::Start().count())))
        return Fail(QStringLiteral("%1 did not start: %2").arg(name, windowManager.errorString()));
    if (!PollUntil([this] { return WindowManagerReady(); }, Timeouts::Start()))
        return Fail(QStringLiteral("%1 did not take the screen of %2 within %3 ms; %4; its "
                                   "standard error: %5")
                        .arg(name, display)
                        .arg(Timeouts::Start().count())
                        .arg(windowManager.state() == QProcess::NotRunning
                                 ? QStringLiteral("it ended")
                                 : QStringLiteral("still running"),
                             Log(QStringLiteral("manager.log"))) +
                    QLatin1Char('\n') + DescribeWindows());
    return true;
}

// A window manager names its check window on the root early in its start, and a window
// mapped in the time that follows may never be managed. So it is asked for one desktop, again
// at each look, until it has set that number: then it is handling requests.
bool XServer::WindowManagerReady() const
{
    RunCommand(ClientEnvironment(), QStringLiteral("xdotool"),
               {QStringLiteral("set_num_desktops"), QStringLiteral("1")}, Timeouts::Wait());
    const CommandResult check = RunCommand(
        ClientEnvironment(), QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("_NET_NUMBER_OF_DESKTOPS")}, Timeouts::Wait());
    return check.Succeeded() && check.output.trimmed().endsWith("= 1");
}

// fluxbox draws its style's wallpaper over the root a while after it starts, and a toolbar
// along the bottom. Settings in the home folder of the server's own keep the root as the
// harness paints it and hide the toolbar; given with -rc instead, fluxbox would overwrite them
// with its defaults while it fills the empty home folder.
bool XServer::WriteFluxboxSettings()
{
    const QString folder = home.Path() + QStringLiteral("/.fluxbox");
    if (!QDir().mkpath(folder))
        return Fail(QStringLiteral("cannot make %1").arg(folder));
    const std::pair<const char *, QByteArray> files[] = {
        {"/init", "session.configVersion: 13\nsession.screen0.toolbar.visible: false\n"},
        {"/overlay", "background: none\n"}};
    for (const auto &[name, text] : files) {
        QFile file(folder + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return Fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    }
    return true;
}

bool XServer::SetResolution()
{
    const QString resources = scratch.filePath(QStringLiteral("Xresources"));
    QFile file(resources);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral("Xft.dpi: %1\n").arg(options.dotsPerInch).toLatin1()) < 0)
        return Fail(QStringLiteral("cannot write %1").arg(resources));
    file.close();
    const CommandResult merge = RunCommand(ClientEnvironment(), QStringLiteral("xrdb"),
                                           {QStringLiteral("-merge"), resources}, Timeouts::Wait());
    return merge.Succeeded() || Fail(merge.Failure());
}

// picom has a window of its own once it composites the screen.
bool XServer::StartCompositor()
{
    compositor.setProcessEnvironment(ClientEnvironment());
    compositor.setStandardOutputFile(QProcess::nullDevice());
    compositor.setStandardErrorFile(scratch.filePath(QStringLiteral("compositor.log")));
    compositor.start(
        QStringLiteral("picom"),
        {QStringLiteral("--shadow"), QStringLiteral("--backend"), QStringLiteral("xrender")});
    if (!compositor.waitForStarted(int(Timeouts::Start().count())))
        return Fail(QStringLiteral("picom did not start: %1").arg(compositor.errorString()));
    const auto composited = [this] {
        return RunCommand(
                   ClientEnvironment(), QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("picom")},
                   Timeouts::Wait())
            .Succeeded();
    };
    if (!PollUntil(composited, Timeouts::Start()))
        return Fail(QStringLiteral("picom did not take the screen within %1 ms; its standard "
                                   "error: %2")
                        .arg(Timeouts::Start().count())
                        .arg(Log(QStringLiteral("compositor.log"))) +
                    QLatin1Char('\n') + DescribeWindows());
    return true;
}

bool XServer::PaintRoot()
{
    const CommandResult paint =
        RunCommand(ClientEnvironment(), QStringLiteral("xsetroot"),
                   {QStringLiteral("-solid"), RootColour().name(QColor::HexRgb)}, Timeouts::Wait());
    return paint.Succeeded() || Fail(paint.Failure());
}

QString XServer::Log(const QString &name) const
{
    QFile log(scratch.filePath(name));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().trimmed())
                                         : QString();
}

bool XServer::Fail(const QString &message)
{
    error = message;
    return false;
}
