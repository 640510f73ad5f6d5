#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (log-off, shutdown, Ctrl+C) end the program with exit code 0
// from the moment this is made, which is before Qt connects to the display. Until the
// message loop runs, nothing needs undoing and the signal ends the process at once; from
// then on the signal handler only writes a byte to a socket, and the loop calls `terminate`
// when it reads it, so that the program ends through its normal shutdown.
class TerminationSignals
{
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // Hands the signals to the message loop from its first turn on; needs Qt's application.
    void Watch(std::function<void()> terminate);
    // Back to ending at once, before Qt's application goes.
    void StopWatching();

private:
    std::function<void()> terminate;
    std::unique_ptr<QSocketNotifier> notifier;
};
