#pragma once

#include "services/SystemTimers.h"

#include <map>
#include <memory>

class TimerReceiver;

// Each timer gets a hidden receiver of its own for its expiries, so that no
// window's events wait on another's.
class QtSystemTimers : public SystemTimers
{
public:
    QtSystemTimers();
    ~QtSystemTimers() override;
    int Start(int intervalMs, std::function<void()> expired) override;
    void Stop(int id) override;

private:
    std::map<int, std::unique_ptr<TimerReceiver>> timers;
    int lastId = 0;
};
