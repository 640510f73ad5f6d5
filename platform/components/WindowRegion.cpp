/*
 * Builds elliptic regions and sets or clears a window's shape.
 */
#include "WindowRegion.h"

#include "qt/FormWindow.h"

TRegion CreateEllipticRgn(int left, int top, int right, int bottom)
{
    // A QRect made from two points includes both, so 0 to 100 becomes 0 to 99, 100 pixels wide.
    return std::make_unique<QRegion>(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                                     QRegion::Ellipse);
}

void SetWindowRgn(TWindowHandle window, TRegion region, bool redraw)
{
    if (!window)
        return;
    window->SetShape(region.get());
    if (redraw)
        window->update();
}
