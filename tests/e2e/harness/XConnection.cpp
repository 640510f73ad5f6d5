/*
 * Reads a server's screen and windows through blocking xcb requests. Open() must succeed first, as
 * it sets the connection and the root window that the other methods start from. Each request goes
 * through Ask, which owns the reply and turns a failure into null; the methods pass that on as an
 * empty list, an empty optional or a null image. Only Open() and GrabScreen() record an error
 * text. State, WindowsIn and FindViewable are built on the private Property and the public
 * Children.
 */
#include "XConnection.h"

#include <QtEndian>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// xcb allocates replies with malloc, so they are released with free, not delete.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The reply to `cookie`, null when the request failed. The error is taken here: left to the
// connection, it would pile up in its event queue, which nothing reads.
template <class Reply, class Cookie>
Owned<Reply> Ask(xcb_connection_t *connection,
                 Reply *(*reply)(xcb_connection_t *, Cookie, xcb_generic_error_t **), Cookie cookie)
{
    xcb_generic_error_t *failure = nullptr;
    Reply *answer = reply(connection, cookie, &failure);
    // Still null when the request succeeded, which free accepts.
    std::free(failure);
    return Owned<Reply>(answer, &std::free);
}

XConnection::MapState MapStateOf(std::uint8_t state)
{
    switch (state) {
    case XCB_MAP_STATE_VIEWABLE:
        return XConnection::MapState::Viewable;
    case XCB_MAP_STATE_UNVIEWABLE:
        return XConnection::MapState::Unviewable;
    default:
        return XConnection::MapState::Unmapped;
    }
}

} // namespace

XConnection::~XConnection()
{
    Close();
}

bool XConnection::Open(const QString &display)
{
    Close();
    int screenNumber = 0;
    connection = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
    // xcb_connect never returns null: a failed attempt also gives an object, which has to be
    // tested this way and still be disconnected, hence the Close() below.
    if (xcb_connection_has_error(connection)) {
        error = QStringLiteral("cannot connect to the X server %1").arg(display);
        Close();
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // A display such as ":1.1" selects screen 1, which takes one step. The test of rem keeps the
    // iterator on the last screen, so that data stays valid to read.
    for (int skipped = 0; skipped < screenNumber && screens.rem > 1; ++skipped)
        xcb_screen_next(&screens);
    root = screens.data->root;
    return true;
}

void XConnection::Close()
{
    if (connection)
        xcb_disconnect(connection);
    // Makes a second Close() harmless, such as the destructor's after an explicit one. The root
    // keeps its old value, so methods test the connection instead.
    connection = nullptr;
}

bool XConnection::IsOpen() const
{
    return connection && !xcb_connection_has_error(connection);
}

// 24 bits of colour in 32 bits a pixel, in this machine's byte order: Qt's RGB32, whose
// unused top byte is set to opaque.
QImage XConnection::GrabScreen()
{
    if (!connection)
        return Failed(QStringLiteral("not connected to the X server"));
    const auto size = Ask(connection, xcb_get_geometry_reply, xcb_get_geometry(connection, root));
    if (!size)
        return Failed(QStringLiteral("the X server gave no size of its screen"));
    const int width = size->width, height = size->height;
    const auto shot = Ask(connection, xcb_get_image_reply,
                          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0,
                                        size->width, size->height, ~0u));
    if (!shot)
        return Failed(QStringLiteral("the X server gave no picture of its screen"));
    const bool serverLittleEndian =
        xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // The copy below relies on all three conditions. The length also rules out padded rows:
    // 1280x1024 must come to exactly 5242880 bytes.
    if (shot->depth != 24 || serverLittleEndian != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) ||
        xcb_get_image_data_length(shot.get()) != width * height * 4)
        return Failed(QStringLiteral("the screen's picture is not of 24 bits in 32 (depth %1)")
                          .arg(shot->depth));
    QImage image(width, height, QImage::Format_RGB32);
    const std::uint8_t *pixels = xcb_get_image_data(shot.get());
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The row offset is computed as size_t, and scanLine finds the target row whatever stride
        // QImage uses.
        std::memcpy(line, pixels + std::size_t(y) * width * 4, std::size_t(width) * 4);
        // A pixel of 0x007a2e6b becomes 0xff7a2e6b.
        for (int x = 0; x < width; ++x)
            line[x] |= 0xff000000u;
    }
    return image;
}

QImage XConnection::Failed(const QString &message)
{
    error = message;
    return {};
}

QList<XConnection::Window> XConnection::Children(Window window)
{
    if (!connection)
        return {};
    const auto tree = Ask(connection, xcb_query_tree_reply, xcb_query_tree(connection, window));
    if (!tree)
        return {};
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    // Copies the ids, since the array lies inside the reply, which is freed on return.
    return QList<Window>(children, children + xcb_query_tree_children_length(tree.get()));
}

std::optional<XConnection::WindowState> XConnection::State(Window window)
{
    if (!connection)
        return std::nullopt;
    // All three requests are sent before the first reply is awaited, so they share one round trip
    // instead of taking three.
    const auto attributesAsked = xcb_get_window_attributes(connection, window);
    const auto geometryAsked = xcb_get_geometry(connection, window);
    // The window's own origin in root coordinates. The x and y in the geometry reply are relative
    // to the parent, which may be a manager's frame.
    const auto placeAsked = xcb_translate_coordinates(connection, window, root, 0, 0);
    const auto attributes = Ask(connection, xcb_get_window_attributes_reply, attributesAsked);
    const auto geometry = Ask(connection, xcb_get_geometry_reply, geometryAsked);
    const auto place = Ask(connection, xcb_translate_coordinates_reply, placeAsked);
    // The window can be destroyed between the requests, so one failed reply discards the whole
    // state.
    if (!attributes || !geometry || !place)
        return std::nullopt;
    WindowState state;
    state.geometry = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    state.mapState = MapStateOf(attributes->map_state);
    const QByteArray netName = Property(window, "_NET_WM_NAME");
    // The test is for null, not empty: a _NET_WM_NAME set to nothing still wins over WM_NAME. With
    // neither set, fromUtf8 keeps the null.
    state.name = QString::fromUtf8(netName.isNull() ? Property(window, "WM_NAME") : netName);
    return state;
}

std::optional<QList<XConnection::Window>> XConnection::WindowsIn(Window window,
                                                                 const char *property)
{
    const QByteArray value = Property(window, property);
    if (value.isNull())
        return std::nullopt;
    QList<Window> windows;
    // Four bytes an id, in this machine's byte order. An incomplete tail is ignored: 10 bytes give
    // two ids. A property that is set but empty gives an empty list, not null.
    for (qsizetype at = 0; at + 4 <= value.size(); at += 4)
        windows << qFromUnaligned<Window>(value.constData() + at);
    return windows;
}

QList<XConnection::Window> XConnection::FindViewable(const QRegularExpression &pattern)
{
    QList<Window> found;
    FindViewable(root, pattern, found);
    return found;
}

void XConnection::FindViewable(Window window, const QRegularExpression &pattern,
                               QList<Window> &found)
{
    for (const Window child : Children(window)) {
        const auto state = State(child);
        // Skips the whole subtree as well: nothing inside a window that is not viewable can be
        // viewable itself.
        if (!state || state->mapState != MapState::Viewable)
            continue;
        if (!state->name.isNull() && pattern.match(state->name).hasMatch())
            found << child;
        // Goes on below a match too, so a frame and its client can both be listed, the frame
        // first.
        FindViewable(child, pattern, found);
    }
}

std::uint32_t XConnection::Atom(const char *name)
{
    // The 1 asks only for an existing atom, so looking up an unknown name does not create it on
    // the server.
    const auto atom = Ask(connection, xcb_intern_atom_reply,
                          xcb_intern_atom(connection, 1, std::uint16_t(std::strlen(name)), name));
    return atom ? atom->atom : 0;
}

QByteArray XConnection::Property(Window window, const char *property)
{
    // Atom() uses the connection unchecked, so it is tested here first.
    const std::uint32_t atom = connection ? Atom(property) : 0;
    if (atom == 0)
        return {};
    const auto value =
        Ask(connection, xcb_get_property_reply,
            xcb_get_property(connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096));
    // A property that is not set is no error to the server: the reply arrives with type none.
    if (!value || value->type == XCB_NONE)
        return {};
    const int length = xcb_get_property_value_length(value.get());
    // Not null, even when empty: the property is set.
    return QByteArray(static_cast<const char *>(xcb_get_property_value(value.get())), length);
}
