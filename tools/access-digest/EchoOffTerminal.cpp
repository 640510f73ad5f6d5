#include "EchoOffTerminal.h"

#include "EndingSignals.h"
#include "Exception.h"
#include "SystemError.h"

#include <sys/signalfd.h>
#include <unistd.h>

EchoOffTerminal::EchoOffTerminal(int terminalFd) : terminalFd(terminalFd)
{
    if (tcgetattr(terminalFd, &savedMode) != 0)
        throw Exception(SystemError(QStringLiteral("cannot read the terminal's settings")));
    const sigset_t ending = EndingSignals();
    sigprocmask(SIG_BLOCK, &ending, &savedMask);
    signalFd = signalfd(-1, &ending, SFD_CLOEXEC);

    termios muted = savedMode;
    // The newline still shows, so that what follows starts on a line of its own.
    muted.c_lflag = (muted.c_lflag & ~tcflag_t(ECHO)) | ECHONL;
    if (signalFd < 0 || tcsetattr(terminalFd, TCSAFLUSH, &muted) != 0) {
        const QString message = SystemError(QStringLiteral("cannot turn the terminal's echo off"));
        UnblockSignals();
        throw Exception(message);
    }
}

// Flushing drops what was typed ahead, which would otherwise reach the shell.
EchoOffTerminal::~EchoOffTerminal()
{
    tcsetattr(terminalFd, TCSAFLUSH, &savedMode);
    UnblockSignals();
}

void EchoOffTerminal::UnblockSignals()
{
    if (signalFd >= 0)
        close(signalFd);
    sigprocmask(SIG_SETMASK, &savedMask, nullptr);
}
