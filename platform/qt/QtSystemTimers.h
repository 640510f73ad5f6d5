#pragma once

#include "services/SystemTimers.h"

#include <map>
#include <memory>

class IntervalTimer;

// Timers of the same interval share one Qt timer, so that two windows' clocks wake the program
// once, not twice, a second.
class QtSystemTimers : public SystemTimers
{
public:
    QtSystemTimers();
    ~QtSystemTimers() override;
    int Start(int intervalMs, std::function<void()> expired) override;
    void Stop(int id) override;
    int UntilPhase(int periodMs) const override;

private:
    // By interval.
    std::map<int, std::unique_ptr<IntervalTimer>> intervals;
    // The interval of each running timer, by id.
    std::map<int, int> running;
    int lastId = 0;
};
