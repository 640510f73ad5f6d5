/*
 * Turns changes to a widgetless control into repaint requests on the parent form and notices that
 * its accessible items changed; without a parent, both are dropped.
 */
#include "GraphicControl.h"

#include "Form.h"
#include "FormInternals.h"

void TGraphicControl::BoundsChanged(const QRect &old)
{
    if (Visible()) {
        // The old rectangle is repainted too, or the control's former image would stay behind
        // after a move.
        Invalidate(old);
        Invalidate(BoundsRect());
    }
    AccessibleItemsChanged();
}

void TGraphicControl::VisibilityChanged()
{
    Invalidate(BoundsRect());
    AccessibleItemsChanged();
}

void TGraphicControl::Changed(bool)
{
    // A hidden control shows nothing that could change.
    if (Visible())
        Invalidate(BoundsRect());
    AccessibleItemsChanged();
}

void TGraphicControl::AccessibleItemsChanged() const
{
    if (Parent())
        FormInternals::AccessibleItemsChanged(*Parent());
}

void TGraphicControl::Invalidate(const QRect &area) const
{
    if (Parent())
        FormInternals::InvalidateClientArea(*Parent(), area);
}
