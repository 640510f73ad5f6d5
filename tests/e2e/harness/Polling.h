#pragma once

#include <chrono>
#include <functional>

// Looks at `condition` every `interval` until it holds or `timeout` has passed; whether it held.
// The condition is looked at once more at the deadline, so a slow last step still counts.
bool PollUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval);
