#pragma once

#include <chrono>

// Every wait of the end-to-end tests is bounded by one of these; they leave room for a
// parallel test run on a loaded machine, where an X server and its clients start slower.
namespace Timeouts {

using namespace std::chrono_literals;

// A sanitized program starts, draws and ends a few times slower, the more so with the other
// tests running alongside; its waits grow by this factor.
#ifdef E2E_SANITIZED_PROGRAM
constexpr int Slowdown = 3;
#else
constexpr int Slowdown = 1;
#endif

// Starting Xvfb, its window manager or the program until its window is mapped.
constexpr std::chrono::milliseconds Start = 5s * Slowdown;
// A helper tool's run, or something the program is expected to show or do.
constexpr std::chrono::milliseconds Wait = 3s * Slowdown;
// How long the program is given to react to an input that it should ignore; it acts on
// the ones it takes within a few tens of milliseconds.
constexpr std::chrono::milliseconds Reaction = 500ms * Slowdown;
// Stopping a process that was asked to end, before it is killed.
constexpr std::chrono::milliseconds Stop = 2s * Slowdown;
// The interval between two looks at a condition that is polled.
constexpr std::chrono::milliseconds Poll = 20ms;

} // namespace Timeouts
