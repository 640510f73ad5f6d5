#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class XServer;

// The user's hands on a test's X server, through xdotool, and what the user sees of the windows.
// Each call waits for xdotool or xwininfo to end, within a deadline; false with Error() set when
// it fails.
class Input
{
public:
    explicit Input(XServer &server);

    const QString &Error() const { return error; }

    bool MoveTo(QPoint point);
    bool ClickAt(QPoint point, int button = 1);
    bool DoubleClickAt(QPoint point);
    // Presses the left button at `from`, moves to `to` in small steps, and lets go there.
    bool Drag(QPoint from, QPoint to);
    // Keys in xdotool's names, such as "alt+F4" or "Return", with any held modifiers released.
    bool Key(const QString &keys);
    bool Type(const QString &text);
    // Gives the window the keyboard focus: through the window manager where there is one.
    bool Activate(const QString &windowId);
    // The ids of the mapped windows whose title matches `namePattern`, in xdotool's order and
    // form, as the harness's own connection finds them.
    std::optional<QStringList> FindWindows(const QString &namePattern);
    // The window's position on the screen and its size.
    std::optional<QRect> WindowGeometry(const QString &windowId);
    // The same with the frame that a window manager put around it, as the user sees it.
    std::optional<QRect> FrameGeometry(const QString &windowId);
    // Sends `signal` to the process that owns the window, as it names itself on the window;
    // so it reaches the program even when a wrapper started it.
    bool SendSignal(const QString &windowId, int signal);

private:
    std::optional<QByteArray> Run(const QStringList &arguments);
    std::optional<QRect> Geometry(const QStringList &xwininfoArguments);

    XServer &server;
    QString error;
};
