/*
 * Gives each caller its own set, to block or to test against.
 */
#include "EndingSignals.h"

#include <initializer_list>

sigset_t EndingSignals()
{
    sigset_t ending;
    // sigaddset() needs a set that has been initialized.
    sigemptyset(&ending);
    for (int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&ending, number);
    return ending;
}
