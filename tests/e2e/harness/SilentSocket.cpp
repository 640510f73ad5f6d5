/*
 * Opens a local socket under an X display's name or in a given folder, and exchanges no data with
 * the clients that connect.
 */
#include "SilentSocket.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

QString SilentSocket::ListenAsXDisplay()
{
    QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
    // Starting at 500 to 899, by process id, makes tests that run side by side less likely to try
    // the same number.
    for (int number = 500 + getpid() % 400; number < 1000; ++number) {
        const QString path = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        if (!QFile::exists(path) && socket.listen(path))
            return QStringLiteral(":%1").arg(number);
    }
    return {};
}

QString SilentSocket::ListenInFolder(const QString &folder)
{
    const QString path = folder + QStringLiteral("/silent-display");
    return socket.listen(path) ? path : QString();
}

bool SilentSocket::WaitForClient(std::chrono::milliseconds timeout)
{
    return socket.waitForNewConnection(int(timeout.count()));
}
