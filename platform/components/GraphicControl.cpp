#include "GraphicControl.h"

#include "Form.h"
#include "FormInternals.h"

void TGraphicControl::BoundsChanged(const QRect &old)
{
    if (Visible()) {
        Invalidate(old);
        Invalidate(BoundsRect());
    }
}

void TGraphicControl::VisibilityChanged()
{
    Invalidate(BoundsRect());
}

void TGraphicControl::Changed(bool)
{
    // A hidden control shows nothing that could change.
    if (Visible())
        Invalidate(BoundsRect());
}

void TGraphicControl::Invalidate(const QRect &area) const
{
    if (Parent())
        FormInternals::InvalidateClientArea(*Parent(), area);
}
