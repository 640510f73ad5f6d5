/*
 * Groups callbacks by interval: Start joins an existing timer or makes one, and Stop drops the
 * timer once its last member leaves. The two maps must change together, as Stop finds the timer
 * through the id's interval.
 */
#include "QtSystemTimers.h"

#include "IntervalTimer.h"

QtSystemTimers::QtSystemTimers() = default;
QtSystemTimers::~QtSystemTimers() = default;

int QtSystemTimers::Start(int intervalMs, std::function<void()> expired)
{
    auto found = intervals.find(intervalMs);
    if (found == intervals.end()) {
        auto timer = std::make_unique<IntervalTimer>(intervalMs);
        if (!timer->Start())
            return 0;
        found = intervals.emplace(intervalMs, std::move(timer)).first;
    }
    // Ids count up from 1, which leaves 0 to mean failure.
    found->second->Join(++lastId, std::move(expired));
    running.emplace(lastId, intervalMs);
    return lastId;
}

void QtSystemTimers::Stop(int id)
{
    const auto found = running.find(id);
    if (found == running.end())
        return;
    const auto timer = intervals.find(found->second);
    running.erase(found);
    timer->second->Leave(id);
    if (timer->second->IsEmpty())
        intervals.erase(timer);
}

int QtSystemTimers::UntilPhase(int periodMs) const
{
    if (periodMs <= 0)
        return -1;
    for (const auto &[interval, timer] : intervals) {
        if (interval % periodMs != 0)
            continue;
        const qint64 periodNs = qint64(periodMs) * 1'000'000;
        // Taking 1 off and adding it back keeps the result from 1 to a full period: with a period
        // of 500 ms, 700 ms left gives 200, and 500 left gives 500, not 0.
        const qint64 untilNs = (timer->UntilExpiryNs() - 1) % periodNs + 1;
        // Rounded up, so that what waits for it is due only once the timer has expired.
        return int((untilNs + 999'999) / 1'000'000);
    }
    return -1;
}
