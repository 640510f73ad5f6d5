/*
 * Tells an X11 compositor through a window property whether to draw a window's shadow, and does
 * nothing on other platforms.
 */
#include "CompositorShadow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    // The 0 has the server create the name if it doesn't exist yet, so no atom comes back only
    // when the request fails.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The caller owns an xcb reply; freeing null is harmless.
    std::free(reply);
    return atom;
}

} // namespace

void SetCastsShadow(QWidget *window, bool casts)
{
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window)
        return;
    // Qt's offscreen platform answers as X11 too, without a connection.
    xcb_connection_t *connection = x11->connection();
    if (!connection)
        return;
    const xcb_atom_t shadow = Atom(connection, "_COMPTON_SHADOW");
    if (shadow == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(window->winId());
    if (casts) {
        // Without the property, the compositor's own settings decide again.
        xcb_delete_property(connection, id, shadow);
    } else {
        const uint32_t none = 0;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, shadow, XCB_ATOM_CARDINAL, 32, 1,
                            &none);
    }
    // Requests are buffered, and nothing here waits for an answer that would send them.
    xcb_flush(connection);
}
