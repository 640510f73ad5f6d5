#pragma once

#include <chrono>
#include <functional>

// Looks at `condition` until it holds or `timeout` has passed; whether it held. The first look
// is at once, the next after 20 ms, and the interval grows from there to a quarter of a second:
// what comes soon is seen soon, and a long wait on a busy machine costs few looks. The
// condition is looked at once more at the deadline, so a slow last step still counts.
bool PollUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout);
