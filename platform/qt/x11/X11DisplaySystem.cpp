/*
 * Passes the calls of the display system interface on to the X11 functions and the centring class.
 */
#include "X11DisplaySystem.h"

#include "CentredOnScreen.h"
#include "CompositorShadow.h"
#include "X11.h"
#include "qt/ScreenResolution.h"

bool X11DisplaySystem::WindowManagerRuns() const
{
    // The leading :: picks the free function; without it the method would call itself.
    return ::WindowManagerRuns();
}

std::unique_ptr<QObject> X11DisplaySystem::CentreOnScreen(QWidget &box, const QScreen &screen) const
{
    return std::make_unique<CentredOnScreen>(box, screen);
}

void X11DisplaySystem::SetCastsShadow(QWidget &window, bool casts) const
{
    ::SetCastsShadow(&window, casts);
}

void X11DisplaySystem::TellFrameOfShadow(QWidget &window) const
{
    ::TellFrameOfShadow(&window);
}

std::optional<int> X11DisplaySystem::ChosenResolution(const QScreen &) const
{
    // The resources belong to the whole server, so the screen plays no part.
    if (const std::optional<QByteArray> resources = X11Resources())
        return XftDpi(*resources);
    return std::nullopt;
}
