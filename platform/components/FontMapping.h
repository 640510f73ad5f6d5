#pragma once

#include "Font.h"

#include <QFont>

// A control hands the back-end its font as Qt's, which this makes of the font's design.

// The installed face that stands in for a design face, at the design's pixel height.
QFont ToQFont(const TFont &font);
