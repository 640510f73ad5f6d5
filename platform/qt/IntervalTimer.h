#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>
#include <memory>

// One Qt timer for every system timer of its interval, so that they wake the program together:
// a timer that joins one already running expires on its phase, its first expiry coming with the
// running one's next, within one interval of joining. Each joined timer keeps a receiver of its
// own for its expiries, so that no window's events wait on another's.
class IntervalTimer : public QObject
{
public:
    explicit IntervalTimer(int intervalMs);
    ~IntervalTimer() override;

    // False when Qt refuses the timer.
    bool Start();
    void Join(int id, std::function<void()> expired);
    void Leave(int id);
    bool IsEmpty() const { return receivers.empty(); }
    // Nanoseconds until the next expiry, in (0, interval].
    qint64 UntilExpiryNs() const;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    class Receiver;

    int interval;
    int qtTimer = 0;
    // Started with Qt's timer: a precise timer keeps to the phase of its start.
    QElapsedTimer sinceStart;
    std::map<int, std::unique_ptr<Receiver>> receivers;
};
