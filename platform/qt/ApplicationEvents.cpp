#include "ApplicationEvents.h"

#include "Application.h"

#include <QCoreApplication>
#include <QEvent>

ApplicationEvents::ApplicationEvents(TApplication &application) : application(application)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool ApplicationEvents::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(application);
    return QObject::eventFilter(watched, event);
}
