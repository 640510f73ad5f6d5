#pragma once

#include <QDateTime>

// The local clock, to the millisecond. Tests put a clock of their own in its place.
class SystemClock
{
public:
    virtual ~SystemClock() = default;
    virtual QDateTime LocalTime() const { return QDateTime::currentDateTime(); }
};
