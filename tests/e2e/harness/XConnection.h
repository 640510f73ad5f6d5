#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <optional>

struct xcb_connection_t;

// The harness's own client of a test's X server, for what it reads there directly: the
// screen's pixels, without a helper tool and a PNG for every look, and the windows, for the
// message of a wait that ran out.
class XConnection
{
public:
    using Window = std::uint32_t;

    enum class MapState
    {
        Unmapped,
        // Mapped, inside an unmapped window.
        Unviewable,
        Viewable
    };

    // What the server says of one window.
    struct WindowState
    {
        // Where it is on the screen, border excluded.
        QRect geometry;
        MapState mapState = MapState::Unmapped;
        // Its _NET_WM_NAME, else its WM_NAME; null when it has neither.
        QString name;
    };

    XConnection() = default;
    ~XConnection();
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    // Connects to `display`; false with Error() set when it can't.
    bool Open(const QString &display);
    void Close();
    // Whether it is open and the server has not closed it.
    bool IsOpen() const;
    const QString &Error() const { return error; }

    // The whole screen as the root window shows it; a null image with Error() set on failure.
    QImage GrabScreen();
    Window Root() const { return root; }
    // The children of `window`, bottom to top; none when it has gone.
    QList<Window> Children(Window window);
    // Empty when the window has gone.
    std::optional<WindowState> State(Window window);
    // The windows that a property of type WINDOW holds, such as the root's _NET_CLIENT_LIST;
    // null when the window has no such property.
    std::optional<QList<Window>> WindowsIn(Window window, const char *property);
    // The viewable windows at any depth whose name matches `pattern`, in the order of a walk
    // down the tree, each window's children bottom to top: as xdotool's search lists them.
    QList<Window> FindViewable(const QRegularExpression &pattern);

private:
    // 0 when the server knows no atom of that name.
    std::uint32_t Atom(const char *name);
    // The value of the property as bytes; null when it is not set.
    QByteArray Property(Window window, const char *property);
    QImage Failed(const QString &message);
    void FindViewable(Window window, const QRegularExpression &pattern, QList<Window> &found);

    xcb_connection_t *connection = nullptr;
    Window root = 0;
    QString error;
};
