/*
 * Opens both ends of a pseudo-terminal, so a test can type into a program, read its output and
 * inspect the echo mode.
 */
#include "PseudoTerminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal()
{
    controllerFd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // The terminal end can be opened only after it is granted and unlocked; on failure its name
    // stays empty.
    if (controllerFd < 0 || grantpt(controllerFd) != 0 || unlockpt(controllerFd) != 0)
        return;
    deviceName = QString::fromLocal8Bit(ptsname(controllerFd));
    // Held open, so that the terminal outlives the program and its modes can be read after.
    terminalFd = open(ptsname(controllerFd), O_RDWR | O_NOCTTY);
}

PseudoTerminal::~PseudoTerminal()
{
    if (terminalFd >= 0)
        close(terminalFd);
    if (controllerFd >= 0)
        close(controllerFd);
}

bool PseudoTerminal::Echoes() const
{
    termios mode{};
    return tcgetattr(terminalFd, &mode) == 0 && (mode.c_lflag & ECHO);
}

void PseudoTerminal::Type(const QByteArray &keys)
{
    if (write(controllerFd, keys.constData(), keys.size()) != keys.size())
        qWarning("PseudoTerminal: could not type everything");
}

QByteArray PseudoTerminal::Shown()
{
    QByteArray shown;
    char chunk[1024];
    ssize_t count;
    // The controller is non-blocking, so this takes what is waiting now and stops when read
    // returns -1.
    while ((count = read(controllerFd, chunk, sizeof chunk)) > 0)
        shown.append(chunk, count);
    return shown;
}
