#include "CaretBlink.h"

#include "services/SystemTimers.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>

void CaretBlink::Restart(QObject *receiver)
{
    shown = true;
    Schedule(receiver);
}

void CaretBlink::Stop()
{
    shown = false;
    timer.stop();
}

bool CaretBlink::Turned(const QTimerEvent *event, QObject *receiver)
{
    if (event->timerId() != timer.timerId())
        return false;
    shown = !shown;
    Schedule(receiver);
    return true;
}

// Each blink is placed anew from the ticks' phase, so that no lateness of one carries over to
// the next. The caret's first showing after a change lasts a quarter to three quarters of the
// flash time, not always a half.
void CaretBlink::Schedule(QObject *receiver)
{
    const int halfPeriod = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (halfPeriod <= 0) {
        // A caret that does not blink shows.
        shown = true;
        timer.stop();
        return;
    }
    int wait = ticks ? ticks->UntilPhase(halfPeriod) : -1;
    if (wait < 0)
        wait = halfPeriod;
    else if (wait < halfPeriod / 2)
        wait += halfPeriod;
    // Precise: a coarse timer would move the blink off the phase.
    timer.start(wait, Qt::PreciseTimer, receiver);
}
