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
    painter.setClipRegion(event->region());
    painter.fillRect(event->rect(), color);
    owner.PaintClientArea(painter, event->rect());
}
