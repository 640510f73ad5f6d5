#pragma once

#include <memory>
#include <optional>

class QObject;
class QScreen;
class QWidget;

// What the program needs of the display system beyond what Qt does alike on every platform:
// whether a window manager runs, the frame that it puts around a box, the compositor's shadow
// and the resolution that the user set. X11 tells all of it; elsewhere each answers as it
// would where none of it is there.
class DisplaySystem
{
public:
    virtual ~DisplaySystem() = default;

    // Whether a window manager that follows the desktop standards manages the screen.
    virtual bool WindowManagerRuns() const = 0;
    // Centres a box that is about to be shown on a screen, as the user sees it: frame
    // included. What it returns keeps it centred while the manager frames it; it lives as long
    // as the box is shown, and may be none.
    virtual std::unique_ptr<QObject> CentreOnScreen(QWidget &box, const QScreen &screen) const = 0;
    // Whether a window casts the compositor's drop shadow. A window cut to a shape casts none:
    // the shadow would be the rectangle's, darkening the corners that the shape cuts off.
    virtual void SetCastsShadow(QWidget &window, bool casts) const = 0;
    // Once the window is on the screen, in its window manager's frame: the frame is told the
    // same, as compositors take the frame for the window.
    virtual void TellFrameOfShadow(QWidget &window) const = 0;
    // The resolution that the user chose for the screen, where one is set.
    virtual std::optional<int> ChosenResolution(const QScreen &screen) const = 0;
};

// The display system of Qt's connection: X11's where it is to an X server, else the plain one.
const DisplaySystem &CurrentDisplaySystem();
