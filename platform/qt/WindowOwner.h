#pragma once

#include "AccessibleItem.h"

#include <QString>
#include <vector>

class QIcon;
class QPainter;
class QRegion;

// What a system window needs of the form that it shows. The back-end knows a form only
// through this, and calls nothing else of the component layer.
class WindowOwner
{
public:
    // Paints the graphic controls that lie in the client area's area, over its colour; those
    // that only its bounding rectangle reaches are left alone.
    virtual void PaintClientArea(QPainter &painter, const QRegion &area) const = 0;
    // The user asked the window to close (its close box, Alt+F4, its system menu): the
    // owner decides what that means and handles any failure itself.
    virtual void CloseRequested() = 0;
    // The caption of the program's taskbar entry, which the window bears.
    virtual QString TaskbarCaption() const = 0;
    virtual const QIcon &WindowIcon() const = 0;
    // The painted controls, in the order they are painted.
    virtual std::vector<AccessibleItem> AccessibleItems() const = 0;

protected:
    ~WindowOwner() = default;
};
