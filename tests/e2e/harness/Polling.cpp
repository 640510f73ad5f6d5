/*
 * Repeats a check with growing pauses until it holds or time runs out.
 */
#include "Polling.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

using namespace std::chrono_literals;

bool PollUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    constexpr std::chrono::milliseconds first = 20ms, longest = 250ms;
    const QDeadlineTimer deadline(timeout);
    std::chrono::milliseconds interval = first;
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        // Never sleeps past the deadline.
        QThread::msleep(std::min<qint64>(interval.count(), deadline.remainingTime()));
        // In whole milliseconds: 20, 30, 45, 67, 100, 150, 225, then 250.
        interval = std::min(interval * 3 / 2, longest);
    }
    return condition();
}
