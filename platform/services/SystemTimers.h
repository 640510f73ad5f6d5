#pragma once

#include <functional>

// The system's periodic timers. Tests put timers of their own in its place, to
// fire them at will or to have the system refuse one.
class SystemTimers
{
public:
    virtual ~SystemTimers() = default;
    // Starts a timer that calls `expired` every `intervalMs` from the event loop;
    // 0 when the system refuses one.
    virtual int Start(int intervalMs, std::function<void()> expired) = 0;
    virtual void Stop(int id) = 0;
};
