#pragma once

#include "components/Colors.h"

#include <QColor>

// The one place for the shades of the system colours: those of the classic grey desktop
// scheme, for the components and for the frame and title bar that the back-end paints.
QColor ToQColor(TColor color);
