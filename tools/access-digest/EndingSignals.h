#pragma once

#include <signal.h>

// The signals that end access-digest from outside: SIGINT, SIGTERM, SIGHUP and SIGQUIT.
sigset_t EndingSignals();
