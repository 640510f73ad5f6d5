/*
 * Filters events at the application object, before their receivers see them, so the application
 * must exist when this is constructed; otherwise no filter is installed and nothing is dropped.
 */
#include "HiddenWindowInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

HiddenWindowInput::HiddenWindowInput()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool HiddenWindowInput::eventFilter(QObject *watched, QEvent *event)
{
    if (event->isInputEvent() && watched->isWidgetType()) {
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        if (!window->isVisible())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
