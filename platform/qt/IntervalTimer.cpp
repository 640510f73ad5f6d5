#include "IntervalTimer.h"

#include <QTimerEvent>

// Qt fires no timer again while its timer event is still being handled, yet a tick may wait in
// a modal box whose loop must go on ticking. So each expiry is handled as an event of its own,
// after the timer event has returned; a timer that leaves takes its waiting expiries with it.
class IntervalTimer::Receiver : public QObject
{
public:
    explicit Receiver(std::function<void()> expired) : expired(std::move(expired)) {}
    void Post()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // A handler may stop its own timer, which destroys this receiver.
                const std::function<void()> call = expired;
                call();
            },
            Qt::QueuedConnection);
    }

private:
    std::function<void()> expired;
};

IntervalTimer::IntervalTimer(int intervalMs) : interval(intervalMs)
{}

IntervalTimer::~IntervalTimer() = default;

bool IntervalTimer::Start()
{
    qtTimer = startTimer(interval, Qt::PreciseTimer);
    sinceStart.start();
    return qtTimer != 0;
}

void IntervalTimer::Join(int id, std::function<void()> expired)
{
    receivers.emplace(id, std::make_unique<Receiver>(std::move(expired)));
}

void IntervalTimer::Leave(int id)
{
    receivers.erase(id);
}

qint64 IntervalTimer::UntilExpiryNs() const
{
    const qint64 intervalNs = qint64(interval) * 1'000'000;
    return intervalNs - sinceStart.nsecsElapsed() % intervalNs;
}

void IntervalTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != qtTimer)
        return;
    // Qt starts a precise timer's phase anew once it has fired an interval late (a program
    // stopped or suspended); the phase is then this expiry's.
    const qint64 intervalNs = qint64(interval) * 1'000'000;
    if (sinceStart.nsecsElapsed() % intervalNs > intervalNs / 2)
        sinceStart.start();
    // In the order they were started.
    for (const auto &[id, receiver] : receivers)
        receiver->Post();
}
