/*
 * Builds its text from live queries on an XConnection, first the root's children and then the
 * state of each, so the result is no single snapshot: a window may go between two queries.
 * FramedClient looks below a top-level window only when that window has no name of its own.
 * Nothing is kept between calls.
 */
#include "WindowList.h"

#include "XConnection.h"

#include <QStringList>

namespace {

using Window = XConnection::Window;

QString Id(Window window)
{
    // Padded with zeros to eight digits: 4194307 prints as 0x00400003.
    return QStringLiteral("0x%1").arg(window, 8, 16, QLatin1Char('0'));
}

QString Named(const QString &name)
{
    // Only a null name counts as missing; one that is set but empty prints as a pair of quotes.
    return name.isNull() ? QStringLiteral("(no name)") : QLatin1Char('"') + name + QLatin1Char('"');
}

QString MapStateText(XConnection::MapState state)
{
    switch (state) {
    case XConnection::MapState::Viewable:
        return QStringLiteral("mapped");
    case XConnection::MapState::Unviewable:
        return QStringLiteral("mapped in an unmapped parent");
    case XConnection::MapState::Unmapped:
        break;
    }
    return QStringLiteral("unmapped");
}

// A frame holds the client a level or two down, below the manager's own decorations.
QString FramedClient(XConnection &connection, Window frame, int levels)
{
    for (const Window child : connection.Children(frame)) {
        const auto state = connection.State(child);
        if (state && !state->name.isNull())
            return QStringLiteral(", framing %1 %2").arg(Id(child), Named(state->name));
        // Depth first: from 2 levels, this reaches the frame's grandchildren and stops there.
        if (levels > 1)
            if (const QString inner = FramedClient(connection, child, levels - 1); !inner.isEmpty())
                return inner;
    }
    return {};
}

} // namespace

QString GeometryText(const QRect &geometry)
{
    // %+d writes the sign even of a positive number, so x = -5 and y = 10 give "-5+10".
    return QString::asprintf("%dx%d%+d%+d", geometry.width(), geometry.height(), geometry.x(),
                             geometry.y());
}

QString DescribeWindows(XConnection &connection)
{
    QStringList lines;
    for (const Window window : connection.Children(connection.Root())) {
        const auto state = connection.State(window);
        if (!state)
            continue;
        // One arg() call fills all four places in a single pass, so a title that contains "%1" is
        // not taken for a placeholder.
        QString line = QStringLiteral("  %1 %2 %3 %4")
                           .arg(Id(window), Named(state->name), MapStateText(state->mapState),
                                GeometryText(state->geometry));
        if (state->name.isNull())
            line += FramedClient(connection, window, 2);
        lines << line;
    }
    // A lost connection also yields no children, so the two cases are told apart here.
    if (lines.isEmpty())
        return connection.IsOpen() ? QStringLiteral("  none")
                                   : QStringLiteral("  none: the harness's connection is closed");
    if (const auto clients = connection.WindowsIn(connection.Root(), "_NET_CLIENT_LIST")) {
        QStringList ids;
        for (const Window client : *clients)
            ids << Id(client);
        lines << QStringLiteral("  _NET_CLIENT_LIST: ") + ids.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}
