#include "FakedClock.h"

namespace {

RunningProgram::Options UnderFaketime(const QString &timeSpec, const QString &locale)
{
    RunningProgram::Options options;
    options.wrapper = {QStringLiteral("faketime"), QStringLiteral("-f"), timeSpec};
    options.environment.insert(QStringLiteral("LC_ALL"), locale);
    // Faked, the monotonic clock would freeze with the wall clock, and the timers with it.
    options.environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    return options;
}

} // namespace

RunningProgram::Options FakedClock::Frozen(const QString &moment, const QString &locale)
{
    return UnderFaketime(moment, locale);
}

RunningProgram::Options FakedClock::Running(const QString &moment, const QString &locale)
{
    return UnderFaketime(QLatin1Char('@') + moment, locale);
}
