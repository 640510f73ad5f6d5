#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (log-off, shutdown, Ctrl+C) end the program through
// its normal shutdown: the signal handler only writes a byte to a pipe, and the
// event loop calls `terminate` when it reads it.
class TerminationSignals : public QObject
{
public:
    explicit TerminationSignals(std::function<void()> terminate);
    ~TerminationSignals() override;

private:
    std::function<void()> terminate;
    QSocketNotifier *notifier = nullptr;
};
