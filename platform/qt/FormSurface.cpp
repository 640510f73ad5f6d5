#include "FormSurface.h"

#include "FormSurfaceAccessible.h"
#include "WindowOwner.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

FormSurface::FormSurface(const WindowOwner &owner) : owner(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void FormSurface::SetColor(const QColor &value)
{
    if (color == value)
        return;
    color = value;
    update();
}

void FormSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The rectangles that changed, not the one that holds them all: a tick that recolours
    // two labels far apart repaints those two and nothing between them.
    painter.setClipRegion(event->region());
    for (const QRect &changed : event->region())
        painter.fillRect(changed, color);
    owner.PaintClientArea(painter, event->region());
}

std::vector<AccessibleItem> FormSurface::AccessibleItems() const
{
    return owner.AccessibleItems();
}

void FormSurface::AccessibleItemsChanged()
{
    // Without a screen reader or the like, there is no one to tell, and no interface to make.
    if (!QAccessible::isActive())
        return;
    if (auto *surface =
            dynamic_cast<FormSurfaceAccessible *>(QAccessible::queryAccessibleInterface(this)))
        surface->ItemsChanged();
}
