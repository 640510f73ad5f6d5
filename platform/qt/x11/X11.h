#pragma once

#include <QByteArray>
#include <optional>
#include <xcb/xcb.h>

// The X11 connection that Qt opened; null on another platform, Qt's offscreen one included.
xcb_connection_t *X11Connection();
// The atom of a name, interned; XCB_ATOM_NONE on failure.
xcb_atom_t X11Atom(xcb_connection_t *connection, const char *name);
// Whether a window manager that follows the desktop standards manages the screen: the root
// names its check window, and that window names itself.
bool WindowManagerRuns();
// The X server's resource database, the root window's RESOURCE_MANAGER as xrdb sets it; none
// where none is set or no X11 connection is open.
std::optional<QByteArray> X11Resources();
