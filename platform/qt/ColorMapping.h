#pragma once

#include "values/Colors.h"

#include <QColor>
#include <QPalette>

// The one place for the shades of the system colours: those of the classic grey desktop
// scheme, for the components and for the frame and title bar that the back-end paints.
QColor ToQColor(TColor color);

// Qt's palette in the system colours, so that buttons, message boxes and menus are in the
// same shades as the frames and title bars that the back-end paints.
QPalette SystemPalette();
