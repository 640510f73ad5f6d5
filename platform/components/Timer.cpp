/*
 * Keeps one system timer in step with three settings: enabled, interval and handler. The setters
 * store their value and call UpdateTimer, which stops the running timer and starts another if all
 * three allow it. Expiries come back through Expired, which calls the handler.
 */
#include "Timer.h"

#include "Exception.h"
#include "application/Application.h"
#include "reader/DescriptionValue.h"
#include "reader/ReadContext.h"
#include "services/SystemTimers.h"
#include "texts/PlatformTexts.h"

TTimer::~TTimer()
{
    // The timer's callback holds `this`, so it must not outlive the object.
    if (systemTimer)
        Application->Timers().Stop(systemTimer);
}

void TTimer::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(int value)
{
    if (interval == value)
        return;
    interval = value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent value)
{
    onTimer = std::move(value);
    UpdateTimer();
}

bool TTimer::ReadProperty(const QString &property, const DescriptionValue &value,
                          const ReadContext &context)
{
    if (property == QLatin1String("Enabled"))
        SetEnabled(value.AsBoolean());
    else if (property == QLatin1String("Interval"))
        SetInterval(value.AsInteger());
    else if (property == QLatin1String("OnTimer"))
        SetOnTimer(context.Handler(value.AsName()));
    else if (property == QLatin1String("Left") || property == QLatin1String("Top"))
        value.AsInteger(); // its place on the design surface means nothing at run time
    else
        return TComponent::ReadProperty(property, value, context);
    return true;
}

void TTimer::UpdateTimer()
{
    if (systemTimer) {
        Application->Timers().Stop(systemTimer);
        // Zero means that no timer runs; without the reset, a later update or the destructor would
        // stop the same id again.
        systemTimer = 0;
    }
    // With the defaults, binding a handler is enough to start a timer of interval 1000.
    if (!enabled || interval == 0 || !onTimer)
        return;
    systemTimer = Application->Timers().Start(interval, [this] { Expired(); });
    // The settings stay stored after this raise, so a later change to one tries again.
    if (!systemTimer)
        throw EOutOfResources(PlatformTexts::NotEnoughTimers());
}

void TTimer::Expired()
{
    Application->Guard([this] { onTimer(this); });
}
