#include "Polling.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

bool PollUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval)
{
    const QDeadlineTimer deadline(timeout);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(std::min<qint64>(interval.count(), deadline.remainingTime()));
    }
    return condition();
}
