/*
 * Turns pointer, keyboard and window requests into runs of xdotool, xwininfo and xprop, each a
 * separate process in the server's client environment. Run() starts xdotool and Geometry()
 * xwininfo; both keep the failure's text in `error` and return nullopt, which their callers pass
 * on as false or nullopt. The window search goes over the harness's own X connection instead, and
 * its ids are the strings that the window methods take. A success doesn't clear `error`, so it
 * tells something only right after a failed call.
 */
#include "Input.h"

#include "Command.h"
#include "Timeouts.h"
#include "XServer.h"

#include <QRegularExpression>
#include <csignal>

namespace {

// The number after "label:" in xwininfo's output, a line "  label:  value" each.
std::optional<int> InfoValue(const QByteArray &output, const QByteArray &label)
{
    for (const QByteArray &line : output.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // The match is at the start of the trimmed line and includes the colon, so "Width" doesn't
        // pick up a line such as "Border width: 0". From "  Width: 640" the text after the first
        // six characters is " 640", which gives 640.
        if (!trimmed.startsWith(label + ':'))
            continue;
        bool ok = false;
        const int value = trimmed.mid(label.size() + 1).trimmed().toInt(&ok);
        // A line with the right label but no number is passed over, and the search goes on.
        if (ok)
            return value;
    }
    return std::nullopt;
}

} // namespace

// Only a reference is kept, so the server must outlive this object.
Input::Input(XServer &server) : server(server)
{}

bool Input::MoveTo(QPoint point)
{
    return Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                QString::number(point.y())})
        .has_value();
}

bool Input::ClickAt(QPoint point, int button)
{
    // A failed move skips the click, so no button is pressed at the wrong place and `error` still
    // tells of the move.
    return MoveTo(point) && Run({QStringLiteral("click"), QString::number(button)}).has_value();
}

bool Input::DoubleClickAt(QPoint point)
{
    // Without --sync: the pointer may be there already, and would never be seen to move.
    return Run({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")})
        .has_value();
}

bool Input::Drag(QPoint from, QPoint to)
{
    if (!MoveTo(from) || !Run({QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    constexpr int steps = 10;
    // Multiplying before dividing makes the last step land exactly on `to`: over a distance of 7,
    // step 10 gives 70 / 10 = 7. From 0,0 to 100,50, step 3 is at 30,15.
    for (int step = 1; step <= steps; ++step)
        if (!MoveTo(from + (to - from) * step / steps))
            return false;
    return Run({QStringLiteral("mouseup"), QStringLiteral("1")}).has_value();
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

// Through the harness's own connection, which costs no process at each look.
std::optional<QStringList> Input::FindWindows(const QString &namePattern)
{
    XConnection &connection = server.Connection();
    const QList<XConnection::Window> found = connection.FindViewable(
        QRegularExpression(namePattern, QRegularExpression::CaseInsensitiveOption));
    // Looked at after the search, so that a lost connection gives nullopt and isn't taken for an
    // empty list, which means that no window matched.
    if (!connection.IsOpen()) {
        error = QStringLiteral("the harness's connection to the X server is closed");
        return std::nullopt;
    }
    QStringList ids;
    for (const XConnection::Window window : found)
        ids << QString::number(window);
    return ids;
}

// xwininfo rather than xdotool, which counts a window manager's frame twice in the position
// of a framed window.
std::optional<QRect> Input::WindowGeometry(const QString &windowId)
{
    return Geometry({QStringLiteral("-id"), windowId});
}

// The window's own rectangle grown by the frame extents that a window manager sets on it;
// without one, none are set and the frame is the window.
std::optional<QRect> Input::FrameGeometry(const QString &windowId)
{
    const std::optional<QRect> window = WindowGeometry(windowId);
    // Geometry() has set `error` already.
    if (!window)
        return std::nullopt;
    const CommandResult extents = RunCommand(
        server.ClientEnvironment(), QStringLiteral("xprop"),
        {QStringLiteral("-id"), windowId, QStringLiteral("_NET_FRAME_EXTENTS")}, Timeouts::Wait());
    if (!extents.Succeeded()) {
        error = extents.Failure();
        return std::nullopt;
    }
    const QByteArray output = extents.output.trimmed();
    const qsizetype equals = output.indexOf('=');
    // xprop succeeds on a window without the property too, but then prints no "=" and no values.
    if (equals < 0)
        return window;
    // For "= 4, 4, 24, 4" and a window at 100,100 of 640x480, the result is at 96,76 and measures
    // 648x508: left and top move outwards by 4 and 24, right and bottom by 4 each.
    const QList<QByteArray> sides = output.mid(equals + 1).split(',');
    if (sides.size() != 4)
        return window;
    // left, right, top, bottom
    return window->adjusted(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(),
                            sides[1].trimmed().toInt(), sides[3].trimmed().toInt());
}

std::optional<QRect> Input::Geometry(const QStringList &arguments)
{
    const CommandResult info = RunCommand(server.ClientEnvironment(), QStringLiteral("xwininfo"),
                                          arguments, Timeouts::Wait());
    if (!info.Succeeded()) {
        error = info.Failure();
        return std::nullopt;
    }
    // The absolute values count from the screen's corner; the relative ones that xwininfo also
    // prints count from the parent window, which may be a frame.
    const auto x = InfoValue(info.output, "Absolute upper-left X"),
               y = InfoValue(info.output, "Absolute upper-left Y");
    const auto width = InfoValue(info.output, "Width"), height = InfoValue(info.output, "Height");
    if (!x || !y || !width || !height) {
        error =
            QStringLiteral("xwininfo gave no geometry: %1").arg(QString::fromLatin1(info.output));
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
    // The pid must be positive because kill() takes 0 for the caller's own process group and
    // negative numbers for other groups, which could hit the test itself.
    if (!ok || pid <= 0 || ::kill(pid, signal) != 0) {
        error = QStringLiteral("could not send signal %1 to the owner of window %2 (%3)")
                    .arg(signal)
                    .arg(windowId, QString::fromLatin1(owner->trimmed()));
        return false;
    }
    return true;
}

// The optional is empty when xdotool timed out or exited with another code than 0. Commands that
// print nothing succeed with an empty array, which is why callers test has_value() and not the
// content.
std::optional<QByteArray> Input::Run(const QStringList &arguments)
{
    const CommandResult result = RunCommand(server.ClientEnvironment(), QStringLiteral("xdotool"),
                                            arguments, Timeouts::Wait());
    if (!result.Succeeded()) {
        error = result.Failure();
        return std::nullopt;
    }
    return result.output;
}
