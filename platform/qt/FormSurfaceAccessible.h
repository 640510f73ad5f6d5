#pragma once

#include "AccessibleItem.h"

#include <QAccessibleWidget>
#include <vector>

class FormSurface;

// What assistive technology sees of a form's client area: the controls that the form
// paints, as children below the windowed controls' widgets, which follow them.
class FormSurfaceAccessible : public QAccessibleWidget
{
public:
    explicit FormSurfaceAccessible(FormSurface *surface);
    ~FormSurfaceAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // Tells what changed in the painted controls since the last time.
    void ItemsChanged();

private:
    FormSurface *Surface() const;
    void Tell(int index, QAccessible::Event event) const;

    // Made as they are first asked for; Qt's registry owns them, by these ids.
    mutable std::vector<QAccessible::Id> children;
    std::vector<AccessibleItem> told;
};
