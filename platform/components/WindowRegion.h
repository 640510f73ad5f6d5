#pragma once

#include "Form.h"

#include <QRegion>
#include <memory>

// A window region: only the part of a window inside it is drawn and receives
// mouse input. Its coordinates are the outer window's, title bar and border included.
using TRegion = std::unique_ptr<QRegion>;

// The ellipse inscribed in the rectangle from (left, top) to (right, bottom).
TRegion CreateEllipticRgn(int left, int top, int right, int bottom);
// Gives the window the region, which it owns from then on; no region makes the
// window rectangular again.
void SetWindowRgn(TWindowHandle window, TRegion region, bool redraw);
