#pragma once

#include <QString>

class QRect;
class XConnection;

// "803x605+85+114", as X writes a geometry.
QString GeometryText(const QRect &geometry);

// The server's top-level windows, mapped or not, bottom to top, one a line: id, name, map
// state and geometry, with the named window inside a window manager's frame; and the
// manager's _NET_CLIENT_LIST when one keeps it. For the message of a wait that ran out.
QString DescribeWindows(XConnection &connection);
