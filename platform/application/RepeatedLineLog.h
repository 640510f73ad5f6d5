#pragma once

#include <QString>

#include <chrono>
#include <cstdio>

// Lines for standard error, where a failure that recurs at every tick would otherwise fill
// the user's journal with megabytes a day. A line the same as the one before it is not
// written again; how often it came is written once a minute, and before the next other line.
class RepeatedLineLog
{
public:
    using Clock = std::chrono::steady_clock;

    explicit RepeatedLineLog(FILE *stream);
    // Writes the count of repeats not yet told.
    ~RepeatedLineLog();
    RepeatedLineLog(const RepeatedLineLog &) = delete;
    RepeatedLineLog &operator=(const RepeatedLineLog &) = delete;

    void Write(const QString &line, Clock::time_point now = Clock::now());

    static constexpr std::chrono::seconds CountEvery{60};

private:
    void Print(const QString &text, Clock::time_point now);
    void PrintRepeats(Clock::time_point now);

    FILE *stream;
    QString last;
    int repeats = 0;
    Clock::time_point lastPrinted;
};
