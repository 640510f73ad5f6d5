#pragma once

#include "Colors.h"

#include <QColor>

// The shades of the system colours are those of the classic grey desktop scheme.
QColor ToQColor(TColor color);
