#pragma once

#include "DisplaySystem.h"

// The display system where Qt's connection is not to an X server (Wayland, Qt's offscreen
// platform): no window manager that the program can ask, no frame extents, no shadow to turn
// off; the resolution is the logical one that Qt was given.
class PlainDisplaySystem : public DisplaySystem
{
public:
    bool WindowManagerRuns() const override;
    std::unique_ptr<QObject> CentreOnScreen(QWidget &box, const QScreen &screen) const override;
    void SetCastsShadow(QWidget &window, bool casts) const override;
    void TellFrameOfShadow(QWidget &window) const override;
    std::optional<int> ChosenResolution(const QScreen &screen) const override;
};
