#pragma once

#include <functional>

// The system's periodic timers. Tests put timers of their own in its place, to
// fire them at will or to have the system refuse one.
class SystemTimers
{
public:
    virtual ~SystemTimers() = default;
    // Starts a timer that calls `expired` every `intervalMs` from the event loop;
    // 0 when the system refuses one. A timer started while another of the same
    // interval runs expires with it, on its phase: its first expiry comes with
    // the other's next, within `intervalMs`.
    virtual int Start(int intervalMs, std::function<void()> expired) = 0;
    virtual void Stop(int id) = 0;
    // Milliseconds, rounded up and at most `periodMs`, until the next moment at
    // which the running timers of an interval that `periodMs` divides expire; -1
    // while none runs. Something periodic of its own started then wakes the
    // program together with them.
    virtual int UntilPhase(int periodMs) const = 0;
};
