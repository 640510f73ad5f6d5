/*
 * Ends the process at once on a terminating signal, or passes the signal to the message loop
 * through a socket pair, as loopTakesSignals says. The constructor makes the pair that Watch()
 * needs; StopWatching() must clear the flag before the pair is closed, which the destructor sees
 * to.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The state that the signal handler may touch.
int signalSocket[2] = {-1, -1};
volatile sig_atomic_t loopTakesSignals = 0;

void OnSignal(int)
{
    if (!loopTakesSignals)
        _exit(0);
    const char byte = 1;
    // The socket does not block: if it is full the byte is lost, but those waiting already wake
    // the loop.
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
}

constexpr std::array TerminatingSignals{SIGTERM, SIGHUP, SIGINT};

void HandleWithOnSignal()
{
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : TerminatingSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

void TerminationSignals::HandleFromStart()
{
    HandleWithOnSignal();
    sigset_t terminating;
    sigemptyset(&terminating);
    for (int signal : TerminatingSignals)
        sigaddset(&terminating, signal);
    // Last, so that a signal already pending meets OnSignal() and not the default action.
    sigprocmask(SIG_UNBLOCK, &terminating, nullptr);
}

TerminationSignals::TerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSocket) != 0)
        signalSocket[0] = signalSocket[1] = -1;
    HandleWithOnSignal();
}

// The handlers stay: while the program goes on to its end, a signal ends it at once.
TerminationSignals::~TerminationSignals()
{
    StopWatching();
    for (int &end : signalSocket) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void TerminationSignals::Watch(std::function<void()> terminateProgram)
{
    if (signalSocket[1] < 0)
        return;
    terminate = std::move(terminateProgram);
    notifier = std::make_unique<QSocketNotifier>(signalSocket[1], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
        std::array<char, 16> bytes{};
        while (::read(signalSocket[1], bytes.data(), bytes.size()) > 0) {
        }
        terminate();
    });
    // A signal that came before the loop's first turn has ended the process already.
    QTimer::singleShot(0, notifier.get(), [] { loopTakesSignals = 1; });
}

void TerminationSignals::StopWatching()
{
    // First, so that no signal is written for a notifier that is gone. Resetting the notifier also
    // drops a timer of Watch() still pending, which would set the flag again.
    loopTakesSignals = 0;
    notifier.reset();
}
