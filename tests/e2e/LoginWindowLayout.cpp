/*
 * Turns an angle and a scale into a screen point relative to the login window's elliptical
 * outline.
 */
#include "LoginWindowLayout.h"

#include <cmath>
#include <numbers>

QPoint LoginWindow::OnEllipse(double degrees, double scale)
{
    const double radians = degrees * std::numbers::pi / 180;
    const double centreX = Outer.left() + Outer.width() / 2.0;
    const double centreY = Outer.top() + Outer.height() / 2.0;
    // Screen y grows downwards, so the sine is subtracted. Degrees 0 at scale 1 gives 888,417.
    return QPoint(int(std::lround(centreX + scale * Outer.width() / 2.0 * std::cos(radians))),
                  int(std::lround(centreY - scale * Outer.height() / 2.0 * std::sin(radians))));
}
