#include "Input.h"

#include "Command.h"
#include "Timeouts.h"
#include "XServer.h"

#include <csignal>

namespace {

// The value of NAME in xdotool's --shell output, a line "NAME=value" each.
std::optional<int> ShellValue(const QByteArray &output, const QByteArray &name)
{
    for (const QByteArray &line : output.split('\n')) {
        if (!line.startsWith(name + '='))
            continue;
        bool ok = false;
        const int value = line.mid(name.size() + 1).trimmed().toInt(&ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

} // namespace

Input::Input(const XServer &server) : server(server)
{}

bool Input::MoveTo(QPoint point)
{
    return Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                QString::number(point.y())})
        .has_value();
}

bool Input::ClickAt(QPoint point, int button)
{
    return MoveTo(point) && Run({QStringLiteral("click"), QString::number(button)}).has_value();
}

bool Input::Key(const QString &keys)
{
    return Run({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}).has_value();
}

bool Input::Type(const QString &text)
{
    return Run({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), text}).has_value();
}

// Without a window manager there is no active window to ask for; the focus is set directly.
bool Input::Activate(const QString &windowId)
{
    const QString command = server.HasWindowManager() ? QStringLiteral("windowactivate")
                                                      : QStringLiteral("windowfocus");
    return Run({command, QStringLiteral("--sync"), windowId}).has_value();
}

std::optional<QStringList> Input::FindWindows(const QString &namePattern)
{
    const CommandResult search =
        RunCommand(server.ClientEnvironment(), QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), namePattern},
                   Timeouts::Wait);
    // xdotool ends with 1, and says nothing, when no window matches.
    const bool none = search.finished && search.exitCode == 1 && search.errors.isEmpty();
    if (!search.Succeeded() && !none) {
        error = search.Failure();
        return std::nullopt;
    }
    return QString::fromLatin1(search.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QRect> Input::WindowGeometry(const QString &windowId)
{
    const auto shell =
        Run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId});
    if (!shell)
        return std::nullopt;
    const auto x = ShellValue(*shell, "X"), y = ShellValue(*shell, "Y");
    const auto width = ShellValue(*shell, "WIDTH"), height = ShellValue(*shell, "HEIGHT");
    if (!x || !y || !width || !height) {
        error = QStringLiteral("xdotool gave no geometry: %1").arg(QString::fromLatin1(*shell));
        return std::nullopt;
    }
    return QRect(*x, *y, *width, *height);
}

bool Input::SendSignal(const QString &windowId, int signal)
{
    const auto owner = Run({QStringLiteral("getwindowpid"), windowId});
    if (!owner)
        return false;
    bool ok = false;
    const pid_t pid = owner->trimmed().toInt(&ok);
    if (!ok || pid <= 0 || ::kill(pid, signal) != 0) {
        error = QStringLiteral("could not send signal %1 to the owner of window %2 (%3)")
                    .arg(signal)
                    .arg(windowId, QString::fromLatin1(owner->trimmed()));
        return false;
    }
    return true;
}

std::optional<QByteArray> Input::Run(const QStringList &arguments)
{
    const CommandResult result = RunCommand(server.ClientEnvironment(), QStringLiteral("xdotool"),
                                            arguments, Timeouts::Wait);
    if (!result.Succeeded()) {
        error = result.Failure();
        return std::nullopt;
    }
    return result.output;
}
