#pragma once

#include "Component.h"

// A periodic timer. It runs while it is enabled, its interval isn't zero and its
// OnTimer handler is bound; each expiry calls the handler under the application's
// guard. Destroying it stops it.
class TTimer : public TComponent
{
public:
    using TComponent::TComponent;
    ~TTimer() override;

    void SetEnabled(bool value);
    void SetInterval(int value);
    // Raises EOutOfResources when the system refuses a timer.
    void SetOnTimer(TNotifyEvent value);

    bool ReadProperty(const QString &property, const DescriptionValue &value,
                      const ReadContext &context) override;

private:
    void UpdateTimer();
    void Expired();

    bool enabled = true;
    int interval = 1000;
    TNotifyEvent onTimer;
    int systemTimer = 0;
};
