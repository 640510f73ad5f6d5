/*
 * Gives the other X11 code its access to the server: Qt's connection, atoms by name, and what the
 * root window tells of the window manager and the resources. Each query sends a request and blocks
 * for its reply, so it costs a round trip. Without an X11 connection, WindowManagerRuns reports
 * false and X11Resources nothing, while X11Atom expects its caller to have a connection.
 */
#include "X11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The window that a window's property of type WINDOW names; none when it has none.
std::optional<xcb_window_t> WindowProperty(xcb_connection_t *connection, xcb_window_t window,
                                           xcb_atom_t property)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    std::optional<xcb_window_t> named;
    // The type check also rejects an unset property, and the length check an empty one, before the
    // value is read.
    if (reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) == 4)
        named = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return named;
}

} // namespace

xcb_connection_t *X11Connection()
{
    // qGuiApp is null before the application object exists, and nativeInterface gives null where
    // Qt runs on another platform.
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t X11Atom(xcb_connection_t *connection, const char *name)
{
    // The 0 lets the server create an atom that doesn't exist yet, so an unknown name isn't a
    // failure.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool WindowManagerRuns()
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return false;
    const xcb_atom_t check = X11Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (check == XCB_ATOM_NONE || !screen)
        return false;
    const std::optional<xcb_window_t> named = WindowProperty(connection, screen->root, check);
    // The root's property can outlive the manager that set it. If the root names window 7, window
    // 7 must name 7 as well; if that window is gone, its query fails and the empty result differs
    // from 7.
    return named && WindowProperty(connection, *named, check) == named;
}

std::optional<QByteArray> X11Resources()
{
    xcb_connection_t *connection = X11Connection();
    const xcb_screen_t *screen =
        connection ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data : nullptr;
    if (!screen)
        return std::nullopt;
    // In 32-bit units: far more than any desktop's resources.
    constexpr uint32_t longest = 1 << 20;
    // 1 << 20 units of 4 bytes allow up to 4 MiB; a longer value would be cut there.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0,
                         longest),
        nullptr);
    std::optional<QByteArray> resources;
    // The constructor copies the given number of bytes, so the reply can be freed afterwards.
    if (reply && reply->type == XCB_ATOM_STRING && reply->format == 8)
        resources = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
    std::free(reply);
    return resources;
}
