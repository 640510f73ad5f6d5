#pragma once

#include "qt/AccessibleItem.h"

#include <vector>

class TComponent;

// The graphic controls among a form's components, in the order they are painted, as a
// screen reader is told of them. One that is hidden, that the controls painted after it
// cover wholly, or that lies wholly at negative coordinates, where no scrolling reaches,
// is not shown.
std::vector<AccessibleItem> PaintedControlItems(const std::vector<TComponent *> &components);
