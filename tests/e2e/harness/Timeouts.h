#pragma once

#include <chrono>

// Every wait of the end-to-end tests is bounded by one of these; they leave room for a
// parallel test run on a loaded machine, where an X server and its clients start slower.
namespace Timeouts {

using namespace std::chrono_literals;

// Starting Xvfb, its window manager or the program until its window is mapped.
constexpr std::chrono::milliseconds Start = 5s;
// A helper tool's run, or something the program is expected to show or do.
constexpr std::chrono::milliseconds Wait = 3s;
// How long the program is given to react to an input that it should ignore; it acts on
// the ones it takes within a few tens of milliseconds.
constexpr std::chrono::milliseconds Reaction = 500ms;
// Stopping a process that was asked to end, before it is killed.
constexpr std::chrono::milliseconds Stop = 2s;
// The interval between two looks at a condition that is polled.
constexpr std::chrono::milliseconds Poll = 20ms;

} // namespace Timeouts
