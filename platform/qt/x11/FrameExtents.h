#pragma once

#include <QMargins>
#include <optional>
#include <xcb/xcb.h>

// The frame that a window manager puts around a window, as it tells it in the window's
// _NET_FRAME_EXTENTS property: left, right, top and bottom.

// The extents set on the window; none where none are.
std::optional<QMargins> ReadFrameExtents(xcb_connection_t *connection, xcb_window_t window);
// Asks the window manager to set them on a window that it has not framed yet, where it says
// that it can (_NET_REQUEST_FRAME_EXTENTS in the root's _NET_SUPPORTED); whether it was asked.
bool RequestFrameExtents(xcb_connection_t *connection, xcb_window_t window);
// Whether `event` tells that the window's extents were set, changed or removed;
// `extentsAtom` is the property's atom.
bool ChangesFrameExtents(const xcb_generic_event_t &event, xcb_window_t window,
                         xcb_atom_t extentsAtom);
