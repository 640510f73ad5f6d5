/*
 * Records for a widget whether it casts a compositor shadow and writes that to the X server as the
 * _COMPTON_SHADOW property. SetCastsShadow comes first: it stores the choice on the widget and
 * marks the widget's own window. TellFrameOfShadow reads the stored choice back once the window is
 * visible and marks the frame found by climbing the window tree.
 */
#include "CompositorShadow.h"

#include "X11.h"

#include <QVariant>
#include <QWidget>

#include <cstdlib>

namespace {

const char *const CastsShadow = "castsShadow";

void SetShadowProperty(xcb_connection_t *connection, xcb_window_t id, bool casts)
{
    const xcb_atom_t shadow = X11Atom(connection, "_COMPTON_SHADOW");
    if (shadow == XCB_ATOM_NONE)
        return;
    if (casts) {
        // Casting is expressed by the property's absence, so a 0 set earlier is deleted.
        xcb_delete_property(connection, id, shadow);
    } else {
        const uint32_t none = 0;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, shadow, XCB_ATOM_CARDINAL, 32, 1,
                            &none);
    }
    xcb_flush(connection);
}

// The window's ancestor that is a child of the root: its window manager's frame, or the
// window itself where none runs.
xcb_window_t TopLevel(xcb_connection_t *connection, xcb_window_t id)
{
    // With window 30 in frame 20 under root 10, the first query yields parent 20 and the second
    // parent 10, so 20 is returned. A failed query ends the climb at the window reached.
    for (;;) {
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
        if (!tree)
            return id;
        const xcb_window_t parent = tree->parent, root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            return id;
        id = parent;
    }
}

} // namespace

void SetCastsShadow(QWidget *window, bool casts)
{
    xcb_connection_t *connection = X11Connection();
    if (!connection || !window)
        return;
    window->setProperty(CastsShadow, casts);
    SetShadowProperty(connection, xcb_window_t(window->winId()), casts);
}

void TellFrameOfShadow(QWidget *window)
{
    xcb_connection_t *connection = X11Connection();
    const QVariant casts = window ? window->property(CastsShadow) : QVariant();
    // An invalid variant means that SetCastsShadow stored no choice for this window.
    if (!connection || !casts.isValid() || !window->isVisible())
        return;
    const auto id = xcb_window_t(window->winId());
    if (const xcb_window_t frame = TopLevel(connection, id); frame != id)
        SetShadowProperty(connection, frame, casts.toBool());
}
