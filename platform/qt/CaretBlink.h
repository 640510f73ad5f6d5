#pragma once

#include <QBasicTimer>

class QObject;
class QTimerEvent;
class SystemTimers;

// An edit box's caret blink, on the phase of `ticks`' timers where given, so that every other
// blink wakes the program with them: half the flash time shown, half hidden.
class CaretBlink
{
public:
    explicit CaretBlink(const SystemTimers *ticks) : ticks(ticks) {}

    bool Shown() const { return shown; }
    // Whether the caret is in the hidden half of a blink: not while it does not blink.
    bool Hidden() const { return !shown && timer.isActive(); }
    // Shows the caret at once and blinks it from now on, with `receiver` taking the timer.
    void Restart(QObject *receiver);
    // Hides the caret and stops blinking it.
    void Stop();
    // Whether `event` was the blink's, which turns the caret.
    bool Turned(const QTimerEvent *event, QObject *receiver);

private:
    const SystemTimers *ticks;
    QBasicTimer timer;
    bool shown = false;

    // The next blink on the ticks' phase, no sooner than a quarter of the flash time from now.
    void Schedule(QObject *receiver);
};
