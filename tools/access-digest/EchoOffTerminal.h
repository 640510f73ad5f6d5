#pragma once

#include <signal.h>
#include <termios.h>

// A terminal with its echo off, until this object goes. Meanwhile the signals that would
// end the program arrive through SignalFd() instead, so that the echo can come back first.
class EchoOffTerminal
{
public:
    explicit EchoOffTerminal(int terminalFd);
    ~EchoOffTerminal();
    EchoOffTerminal(const EchoOffTerminal &) = delete;
    EchoOffTerminal &operator=(const EchoOffTerminal &) = delete;

    int SignalFd() const { return signalFd; }

private:
    void UnblockSignals();

    int terminalFd;
    termios savedMode{};
    sigset_t savedMask{};
    int signalFd = -1;
};
