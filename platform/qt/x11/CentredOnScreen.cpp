#include "CentredOnScreen.h"

#include "FrameExtents.h"
#include "X11.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

// How long the box waits to be shown for the extents that the window manager was asked for.
// They come within milliseconds; a manager that names the request but does not answer it for
// a window that it has not framed yet (fluxbox) costs this delay once, and the box is centred
// again once framed.
constexpr int AnnouncementWait = 200; // milliseconds

bool Near(QPoint a, QPoint b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

} // namespace

CentredOnScreen::CentredOnScreen(QWidget &box, const QScreen &screen)
    : box(box), centre(screen.geometry().center()), connection(X11Connection())
{
    box.adjustSize();
    window = xcb_window_t(box.winId());
    extentsAtom = X11Atom(connection, "_NET_FRAME_EXTENTS");
    QCoreApplication::instance()->installNativeEventFilter(this);
    box.installEventFilter(this);
    PlaceBy(AnnouncedExtents());
}

CentredOnScreen::~CentredOnScreen()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// A manager that sets no extents at all is known to Qt by the windows it puts around the box:
// the box is centred by them once it is drawn, as they are there by then.
bool CentredOnScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &box && event->type() == QEvent::Paint) {
        box.removeEventFilter(this);
        const QRect frame = box.frameGeometry(), inner = box.geometry();
        if (frame != inner && !ReadFrameExtents(connection, window))
            ExtentsChanged(QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                    frame.right() - inner.right(),
                                    frame.bottom() - inner.bottom()));
    }
    return false;
}

bool CentredOnScreen::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" ||
        !ChangesFrameExtents(*static_cast<const xcb_generic_event_t *>(message), window,
                             extentsAtom))
        return false;
    if (awaiting)
        awaiting->quit();
    else if (const std::optional<QMargins> extents = ReadFrameExtents(connection, window))
        ExtentsChanged(*extents);
    return false;
}

QMargins CentredOnScreen::AnnouncedExtents()
{
    if (!WindowManagerRuns() || !RequestFrameExtents(connection, window))
        return {};
    // The program's timers and paints go on meanwhile; the user's input waits for the box.
    QEventLoop loop;
    awaiting = &loop;
    QTimer::singleShot(AnnouncementWait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    awaiting = nullptr;
    return ReadFrameExtents(connection, window).value_or(QMargins());
}

// Puts the frame's top left corner at placedAt, by the box's own place inside the frame: Qt's
// windows have static gravity, so the window manager leaves the box where it asks to be. Its
// geometry set on the widget also keeps QDialog from centring it again by its own size.
void CentredOnScreen::PlaceBy(const QMargins &extents)
{
    placedBy = extents;
    placedAt = centre - QRect(QPoint(0, 0), box.size().grownBy(extents)).center();
    const QPoint inner = placedAt + QPoint(extents.left(), extents.top());
    askedFor.append(inner);
    box.setGeometry(QRect(inner, box.size()));
}

void CentredOnScreen::ExtentsChanged(const QMargins &extents)
{
    if (extents != placedBy && WherePut(extents))
        PlaceBy(extents);
}

bool CentredOnScreen::WherePut(const QMargins &extents) const
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, screen->root, 0, 0), nullptr);
    if (!reply)
        return false;
    const QPoint inner(reply->dst_x, reply->dst_y);
    std::free(reply);
    return std::any_of(askedFor.cbegin(), askedFor.cend(),
                       [inner](QPoint asked) { return Near(inner, asked); }) ||
           Near(inner - QPoint(extents.left(), extents.top()), placedAt);
}
