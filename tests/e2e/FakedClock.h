#pragma once

#include "RunningProgram.h"

#include <QString>

// Ways to run Project1 under faketime, in a locale of the test's choice. Qt's timers keep to
// the real clock, so the program still ticks once a second, and so do the times of files.
namespace FakedClock {

// Two-digit hours, minutes and seconds: the tick digit is the last digit of the second.
inline QString German()
{
    return QStringLiteral("de_DE.UTF-8");
}
// "9:05:07 AM" before ten o'clock: position 8 is a blank, and no tick digit can be taken.
inline QString American()
{
    return QStringLiteral("en_US.UTF-8");
}

// The clock stands still at `moment` ("2026-12-18 21:45:38"): every tick reads that second.
RunningProgram::Options Frozen(const QString &moment, const QString &locale);
// The clock starts at `moment` when the program starts, and runs.
RunningProgram::Options Running(const QString &moment, const QString &locale);

} // namespace FakedClock
