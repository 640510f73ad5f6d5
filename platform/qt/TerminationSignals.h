#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (log-off, shutdown, Ctrl+C) end the program with exit code 0
// from the moment this is made, or from HandleFromStart(), and to its end. Until the message
// loop runs, nothing needs undoing and the signal ends the process at once; from then on the
// signal handler only writes a byte to a socket, and the loop calls `terminate` when it reads
// it, so that the program ends through its normal shutdown. Once the loop is done, a signal
// ends the process at once again.
class TerminationSignals
{
public:
    // The handlers that end the process at once, for the program's first code, before any
    // object is made. It also lets the three signals through when the program was started
    // with them blocked, as they would otherwise wait for ever, or end it at once too.
    static void HandleFromStart();

    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // Hands the signals to the message loop from its first turn on; needs Qt's application.
    void Watch(std::function<void()> terminate);
    // Back to ending the process at once, before Qt's application goes.
    void StopWatching();

private:
    std::function<void()> terminate;
    std::unique_ptr<QSocketNotifier> notifier;
};
