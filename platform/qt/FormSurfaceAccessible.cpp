/*
 * Presents painted controls and child widgets to assistive technology as one numbered list,
 * painted controls first. The painted list is read afresh from the surface at each query, while
 * the interfaces for its entries are made on demand and kept by position. A separate snapshot of
 * the list serves only to work out which changes to announce.
 */
#include "FormSurfaceAccessible.h"

#include "FormSurface.h"
#include "PaintedItemAccessible.h"

// The snapshot starts as the present list, so the first ItemsChanged reports only what differs
// from this moment.
FormSurfaceAccessible::FormSurfaceAccessible(FormSurface *surface)
    : QAccessibleWidget(surface), told(surface->AccessibleItems())
{}

FormSurfaceAccessible::~FormSurfaceAccessible()
{
    for (const QAccessible::Id id : children)
        QAccessible::deleteAccessibleInterface(id);
}

FormSurface *FormSurfaceAccessible::Surface() const
{
    return static_cast<FormSurface *>(widget());
}

int FormSurfaceAccessible::childCount() const
{
    return int(Surface()->AccessibleItems().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface *FormSurfaceAccessible::child(int index) const
{
    const int items = int(Surface()->AccessibleItems().size());
    if (index < 0)
        return nullptr;
    // With 3 painted controls, index 4 is the widget at index 1.
    if (index >= items)
        return QAccessibleWidget::child(index - items);
    // Fills every gap up to the index, so that an id's position stays its control's index: asking
    // first for 2 makes 0, 1 and 2.
    while (int(children.size()) <= index)
        children.push_back(QAccessible::registerAccessibleInterface(
            new PaintedItemAccessible(Surface(), int(children.size()))));
    return QAccessible::accessibleInterface(children[index]);
}

int FormSurfaceAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (size_t index = 0; index < children.size(); ++index)
        if (QAccessible::accessibleInterface(children[index]) == child)
            return int(index);
    const int widget = QAccessibleWidget::indexOfChild(child);
    // A stranger must stay -1: with 3 painted controls, adding the offset would give 2, a painted
    // control's index.
    return widget < 0 ? -1 : widget + int(Surface()->AccessibleItems().size());
}

// The topmost: the widgets lie above everything painted, a later child above an earlier.
QAccessibleInterface *FormSurfaceAccessible::childAt(int x, int y) const
{
    for (int index = childCount() - 1; index >= 0; --index) {
        QAccessibleInterface *candidate = child(index);
        if (candidate && !candidate->state().invisible && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

void FormSurfaceAccessible::ItemsChanged()
{
    std::vector<AccessibleItem> items = Surface()->AccessibleItems();
    for (size_t index = 0; index < items.size(); ++index) {
        const AccessibleItem &now = items[index];
        // A control past the snapshot's end has no earlier state to compare with.
        if (index >= told.size()) {
            Tell(int(index), QAccessible::ObjectCreated);
            continue;
        }
        const AccessibleItem &before = told[index];
        if (now.name != before.name)
            Tell(int(index), QAccessible::NameChanged);
        if (now.shown != before.shown)
            Tell(int(index), now.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        if (now.bounds != before.bounds)
            Tell(int(index), QAccessible::LocationChanged);
    }
    told = std::move(items);
}

void FormSurfaceAccessible::Tell(int index, QAccessible::Event event) const
{
    QAccessibleEvent change(widget(), event);
    // The index counts as in child(), through which Qt finds the control concerned.
    change.setChild(index);
    QAccessible::updateAccessibility(&change);
}
