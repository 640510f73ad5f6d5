#pragma once

#include <QLocalServer>
#include <QString>
#include <chrono>

// A display server that takes a client's connection and never answers it, so that the
// client stays inside its start-up, connecting.
class SilentSocket
{
public:
    // Listens as the X display :N for a free N; the display's name, empty on failure.
    QString ListenAsXDisplay();
    // Listens at a socket path of a temporary folder, as a Wayland display may be named;
    // the path, empty on failure.
    QString ListenInFolder(const QString &folder);
    // Whether a client connected within the timeout.
    bool WaitForClient(std::chrono::milliseconds timeout);

private:
    QLocalServer socket;
};
