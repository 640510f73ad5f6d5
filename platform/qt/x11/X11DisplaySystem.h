#pragma once

#include "qt/DisplaySystem.h"

// The display system of an X server: the desktop standards' properties and messages, and the
// server's resource database.
class X11DisplaySystem : public DisplaySystem
{
public:
    bool WindowManagerRuns() const override;
    std::unique_ptr<QObject> CentreOnScreen(QWidget &box, const QScreen &screen) const override;
    void SetCastsShadow(QWidget &window, bool casts) const override;
    void TellFrameOfShadow(QWidget &window) const override;
    // The Xft.dpi of the server's resources.
    std::optional<int> ChosenResolution(const QScreen &screen) const override;
};
