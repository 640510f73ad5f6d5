/*
 * Collects what the graphic controls say of themselves, then corrects which of them count as
 * shown.
 */
#include "PaintedControlItems.h"

#include "GraphicControl.h"

#include <QRegion>
#include <limits>

std::vector<AccessibleItem> PaintedControlItems(const std::vector<TComponent *> &components)
{
    std::vector<AccessibleItem> items;
    for (const TComponent *component : components)
        if (const auto *control = dynamic_cast<const TGraphicControl *>(component))
            items.push_back(control->Describe());
    constexpr int far = std::numeric_limits<int>::max() / 2;
    const QRect reachable(0, 0, far, far);
    QRegion above;
    // Runs from the last painted to the first, so `above` holds the visible controls painted over
    // the current one; hidden ones cover nothing.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->shown)
            continue;
        item->shown = !(QRegion(item->bounds & reachable) - above).isEmpty();
        above += item->bounds;
    }
    return items;
}
