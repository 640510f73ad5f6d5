/*
 * Writes lines to a stream, counting repeats of the last one instead of printing each; last,
 * repeats and lastPrinted carry that state between calls.
 */
#include "RepeatedLineLog.h"

RepeatedLineLog::RepeatedLineLog(FILE *stream) : stream(stream)
{}

RepeatedLineLog::~RepeatedLineLog()
{
    PrintRepeats(Clock::now());
}

void RepeatedLineLog::Write(const QString &line, Clock::time_point now)
{
    // An empty line equals a null last, so without the null test a first empty line would be
    // counted, not printed.
    if (line == last && !last.isNull()) {
        ++repeats;
        if (now - lastPrinted >= CountEvery)
            PrintRepeats(now);
        return;
    }
    // Must precede the change of last, whose text it prints.
    PrintRepeats(now);
    last = line;
    Print(line, now);
}

void RepeatedLineLog::Print(const QString &text, Clock::time_point now)
{
    std::fprintf(stream, "%s\n", qPrintable(text));
    std::fflush(stream);
    lastPrinted = now;
}

void RepeatedLineLog::PrintRepeats(Clock::time_point now)
{
    if (repeats == 0)
        return;
    const QString times = repeats == 1 ? QStringLiteral("time") : QStringLiteral("times");
    Print(QStringLiteral("%1 (repeated %2 %3)").arg(last).arg(repeats).arg(times), now);
    repeats = 0;
}
