#include "DeferredSignals.h"

#include "EndingSignals.h"

DeferredSignals::DeferredSignals()
{
    const sigset_t ending = EndingSignals();
    sigprocmask(SIG_BLOCK, &ending, &savedMask);
}

DeferredSignals::~DeferredSignals()
{
    sigprocmask(SIG_SETMASK, &savedMask, nullptr);
}

// A blocked signal stays pending even where its action is to ignore it, as the action may
// change before it is unblocked.
bool DeferredSignals::EndingSignalPending() const
{
    const sigset_t ending = EndingSignals();
    sigset_t pending;
    sigpending(&pending);
    for (int number = 1; number < NSIG; ++number) {
        if (sigismember(&ending, number) != 1 || sigismember(&pending, number) != 1)
            continue;
        struct sigaction action
        {};
        sigaction(number, nullptr, &action);
        if (action.sa_handler != SIG_IGN)
            return true;
    }
    return false;
}
