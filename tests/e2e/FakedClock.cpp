#include "FakedClock.h"

namespace {

RunningProgram::Options UnderFaketime(const QString &timeSpec, const QString &locale)
{
    RunningProgram::Options options;
    options.wrapper = {QStringLiteral("faketime"), QStringLiteral("-f"), timeSpec};
    options.environment.insert(QStringLiteral("LC_ALL"), locale);
    // Faked, the monotonic clock would freeze with the wall clock, and the timers with it.
    options.environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    // Faked, the times of files would all read the faked moment: fontconfig would then take
    // every cache for stale, and rebuild them all at every start, seconds long, and write them
    // where it can, the machine's own cache when it runs as root.
    options.environment.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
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
