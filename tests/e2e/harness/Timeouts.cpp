/*
 * Multiplies fixed ceilings by a factor read from the environment at each call.
 */
#include "Timeouts.h"

#include <QString>
#include <QtGlobal>

using namespace std::chrono_literals;

double Timeouts::Scale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable(ScaleVariable).toDouble(&ok);
    // A setting of 2 in a sanitized build gives 2 * 3 = 6, so Start() allows 180 seconds.
    return (ok && scale > 0 ? scale : 1.0) * Slowdown;
}

std::chrono::milliseconds Timeouts::Scaled(std::chrono::milliseconds ceiling)
{
    return std::chrono::milliseconds(qint64(double(ceiling.count()) * Scale()));
}

std::chrono::milliseconds Timeouts::Start()
{
    return Scaled(30s);
}

std::chrono::milliseconds Timeouts::Wait()
{
    return Scaled(20s);
}

std::chrono::milliseconds Timeouts::Stop()
{
    return Scaled(10s);
}
