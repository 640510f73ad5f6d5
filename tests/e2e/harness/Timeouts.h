#pragma once

#include <chrono>

// Every wait of the end-to-end tests is bounded by one of these ceilings. A wait ends as soon
// as what it waits for is seen, so a ceiling costs time only when something fails; they are
// set for a loaded machine, where an X server and its clients can take many seconds to start.
namespace Timeouts {

// A sanitized program starts, draws and ends a few times slower; its waits grow by this factor.
#ifdef E2E_SANITIZED_PROGRAM
constexpr double Slowdown = 3;
#else
constexpr double Slowdown = 1;
#endif

// The variable that scales every ceiling at run time, for a machine slower still.
constexpr const char *ScaleVariable = "PROJECT1_TEST_TIMEOUT_SCALE";

// The positive number in the scale variable, 1 when it is unset or holds none, times Slowdown.
double Scale();
// `ceiling` grown by Scale().
std::chrono::milliseconds Scaled(std::chrono::milliseconds ceiling);

// Starting Xvfb, its window manager or the program until its window is mapped.
std::chrono::milliseconds Start();
// A helper tool's run, or something the program is expected to show or do.
std::chrono::milliseconds Wait();
// Stopping a process that was asked to end, before it is killed.
std::chrono::milliseconds Stop();

} // namespace Timeouts
