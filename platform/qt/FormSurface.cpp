#include "FormSurface.h"

#include "WindowOwner.h"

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
