/*
 * Answers accessibility questions about one painted item by fetching the surface's current list
 * and taking the entry at a fixed index. Name, rectangle, role and state go through Item, which is
 * empty once the surface is gone or its list is too short; the answers are then empty, static text
 * and invisible.
 */
#include "PaintedItemAccessible.h"

#include "FormSurface.h"

#include <QWidget>
#include <QWindow>

PaintedItemAccessible::PaintedItemAccessible(FormSurface *surface, int index)
    : surface(surface), index(index)
{}

std::optional<AccessibleItem> PaintedItemAccessible::Item() const
{
    if (!surface)
        return std::nullopt;
    const std::vector<AccessibleItem> items = surface->AccessibleItems();
    if (index >= int(items.size()))
        return std::nullopt;
    return items[index];
}

bool PaintedItemAccessible::isValid() const
{
    return Item().has_value();
}

QWindow *PaintedItemAccessible::window() const
{
    // Taken from the top-level widget, since a child widget usually has no native window of its
    // own.
    return surface ? surface->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PaintedItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(surface.data());
}

QString PaintedItemAccessible::text(QAccessible::Text kind) const
{
    const auto item = Item();
    return item && kind == QAccessible::Name ? item->name : QString();
}

QRect PaintedItemAccessible::rect() const
{
    const auto item = Item();
    if (!item)
        return {};
    return {surface->mapToGlobal(item->bounds.topLeft()), item->bounds.size()};
}

QAccessible::Role PaintedItemAccessible::role() const
{
    const auto item = Item();
    return item && item->role == AccessibleItem::Role::Picture ? QAccessible::Graphic
                                                               : QAccessible::StaticText;
}

QAccessible::State PaintedItemAccessible::state() const
{
    QAccessible::State state;
    const auto item = Item();
    // The item is tested first: having one proves that the surface still exists, so it can be
    // dereferenced.
    state.invisible = !item || !item->shown || !surface->isVisible();
    state.readOnly = true;
    return state;
}
