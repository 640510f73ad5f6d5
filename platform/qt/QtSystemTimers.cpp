#include "QtSystemTimers.h"

#include <QObject>
#include <QTimerEvent>

class TimerReceiver : public QObject
{
public:
    explicit TimerReceiver(std::function<void()> expired) : expired(std::move(expired)) {}
    bool Start(int intervalMs)
    {
        id = startTimer(intervalMs, Qt::PreciseTimer);
        return id != 0;
    }

protected:
    // Qt fires no timer again while its timer event is still being handled, yet a
    // tick may wait in a modal box whose loop must go on ticking. So the expiry
    // is handled as an event of its own, after the timer event has returned.
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == id)
            QMetaObject::invokeMethod(
                this, [this] { expired(); }, Qt::QueuedConnection);
    }

private:
    std::function<void()> expired;
    int id = 0;
};

QtSystemTimers::QtSystemTimers() = default;
QtSystemTimers::~QtSystemTimers() = default;

int QtSystemTimers::Start(int intervalMs, std::function<void()> expired)
{
    auto receiver = std::make_unique<TimerReceiver>(std::move(expired));
    if (!receiver->Start(intervalMs))
        return 0;
    timers.emplace(++lastId, std::move(receiver));
    return lastId;
}

void QtSystemTimers::Stop(int id)
{
    timers.erase(id);
}
