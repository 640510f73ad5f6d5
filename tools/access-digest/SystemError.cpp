/*
 * Joins a caller's words with the system's text for errno.
 */
#include "SystemError.h"

#include <cerrno>
#include <cstring>

QString SystemError(const QString &what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}
