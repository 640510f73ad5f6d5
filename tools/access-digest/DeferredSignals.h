#pragma once

#include <signal.h>

// The signals that end access-digest, held back while this object lives: one that comes
// meanwhile ends the program only when it goes, once the file being replaced is whole, old or
// new, and the temporary file beside it is gone.
class DeferredSignals
{
public:
    DeferredSignals();
    // Lets a held-back signal end the program now.
    ~DeferredSignals();
    DeferredSignals(const DeferredSignals &) = delete;
    DeferredSignals &operator=(const DeferredSignals &) = delete;

    // Whether one of them has come meanwhile that is not ignored.
    bool EndingSignalPending() const;

private:
    sigset_t savedMask{};
};
