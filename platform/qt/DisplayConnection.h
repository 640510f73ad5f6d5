#pragma once

#include <QtGlobal>

// The connection to the display, made while Qt's application is built. X11 comes first,
// Wayland only where no X server answers: both windows need X11's window placement and
// shapes, which every Wayland desktop still offers through XWayland. A user's own choice
// of Qt platform stands. Qt's own high-resolution scaling is off: the windows follow the
// screen's resolution by a rule of their own. Where no display can be opened at all, the
// program says so in one line and ends with exit code 1, rather than letting Qt abort it.
// Qt's notice that the session sets no XDG_RUNTIME_DIR, which it makes up for itself, is
// left out.
class DisplayConnection
{
public:
    // Before Qt's application is built.
    DisplayConnection();
    // Once it is built, and the display with it.
    void Opened();

    DisplayConnection(const DisplayConnection &) = delete;
    DisplayConnection &operator=(const DisplayConnection &) = delete;

private:
    QtMessageHandler previousHandler = nullptr;
};
