#pragma once

#include "Control.h"
#include "qt/AccessibleItem.h"

class QPainter;

// A control without a system window of its own: its window paints it, in
// creation order, below every windowed control.
class TGraphicControl : public TControl
{
public:
    using TControl::TControl;
    virtual void Paint(QPainter &painter) const = 0;
    // What a screen reader is told of the control: shown here means visible, whatever
    // covers it.
    virtual AccessibleItem Describe() const = 0;

protected:
    void BoundsChanged(const QRect &old) override;
    void VisibilityChanged() override;
    void Changed(bool metricsChanged) override;
    void Invalidate(const QRect &area) const;

private:
    void AccessibleItemsChanged() const;
};
