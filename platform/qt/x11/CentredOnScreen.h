#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <xcb/xcb.h>

class QEventLoop;
class QScreen;
class QWidget;

// Centres a box that is about to be shown on a screen of an X server, as the user sees it:
// frame included. A window manager frames the box once it is mapped. Where the manager says
// beforehand what frame it will give it, the box is placed by that frame and shows up centred; else
// it is placed by its own size. Whenever the frame's extents turn out otherwise, or change, while
// the box is still where it was put, it is centred again by them: so also where the manager
// frames it late, and never away from where the user has moved it.
class CentredOnScreen : public QObject, public QAbstractNativeEventFilter
{
public:
    CentredOnScreen(QWidget &box, const QScreen &screen);
    ~CentredOnScreen() override;
    CentredOnScreen(const CentredOnScreen &) = delete;
    CentredOnScreen &operator=(const CentredOnScreen &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // Asks the window manager for the frame's extents, and waits for them a little while.
    QMargins AnnouncedExtents();
    void PlaceBy(const QMargins &extents);
    void ExtentsChanged(const QMargins &extents);
    // Whether the box is still where it was put: at one of the places that it asked for, as
    // the manager may not have moved it to the last one yet, or with its frame's top left
    // corner at placedAt by `extents`.
    bool WherePut(const QMargins &extents) const;

    QWidget &box;
    QPoint centre;
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t extentsAtom = XCB_ATOM_NONE;
    QMargins placedBy;
    QPoint placedAt;
    // The box's own places, inside the frame, that it asked for.
    QList<QPoint> askedFor;
    // While the extents that the window manager was asked for are awaited.
    QEventLoop *awaiting = nullptr;
};
