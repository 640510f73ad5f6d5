#include "ApplicationEvents.h"

#include <QCoreApplication>
#include <QEvent>

ApplicationEvents::ApplicationEvents(std::function<void()> localeChanged)
    : localeChanged(std::move(localeChanged))
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

// The locale change stands for the system's settings-change message; it is
// handled as an event of its own, so a tick never sees two sets of settings.
bool ApplicationEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        localeChanged();
    return QObject::eventFilter(watched, event);
}
