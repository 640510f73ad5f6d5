/*
 * Asks a window manager for a window's frame extents and reads its answer from the window's
 * property. The exchange is asynchronous: RequestFrameExtents sends a message, the answer arrives
 * as a property change that ChangesFrameExtents recognises among the events, and ReadFrameExtents
 * fetches the value. The request goes out only if the root lists it as supported, so a caller told
 * false has no answer to wait for.
 */
#include "FrameExtents.h"

#include "X11.h"

#include <cstdlib>
#include <cstring>

namespace {

// Whether the root's _NET_SUPPORTED names `atom`.
bool Supported(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t atom)
{
    const xcb_atom_t supported = X11Atom(connection, "_NET_SUPPORTED");
    if (supported == XCB_ATOM_NONE)
        return false;
    // Far more atoms than any window manager names.
    constexpr uint32_t longest = 4096;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, longest),
        nullptr);
    bool found = false;
    // A property that isn't set comes back with type none and fails here; a failed request gives a
    // null reply.
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count && !found; ++i)
            found = atoms[i] == atom;
    }
    std::free(reply);
    return found;
}

} // namespace

std::optional<QMargins> ReadFrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_atom_t extents = X11Atom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::optional<QMargins> margins;
    // Exactly four 32-bit values are accepted, so a shorter or empty property counts as none.
    if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
        xcb_get_property_value_length(reply) == 4 * int(sizeof(uint32_t))) {
        uint32_t sides[4];
        std::memcpy(sides, xcb_get_property_value(reply), sizeof sides);
        // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
        // bottom: 1, 2, 30, 4 becomes QMargins(1, 30, 2, 4).
        margins = QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    }
    std::free(reply);
    return margins;
}

bool RequestFrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t request = X11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!screen || request == XCB_ATOM_NONE || !Supported(connection, screen->root, request))
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // Sent to the root with these masks, the message reaches the window manager, which holds the
    // substructure redirection there.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // xcb buffers requests; unflushed, this one could stay behind while the caller waits for the
    // answer.
    xcb_flush(connection);
    return true;
}

bool ChangesFrameExtents(const xcb_generic_event_t &event, xcb_window_t window,
                         xcb_atom_t extentsAtom)
{
    // The top bit marks events that came through a send request and is masked off to compare the
    // type alone.
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto &notify = reinterpret_cast<const xcb_property_notify_event_t &>(event);
    return notify.window == window && notify.atom == extentsAtom;
}
