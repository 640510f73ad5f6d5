#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal whose far end a program under test reads as its terminal, while the
// test types on this end and sees what the terminal echoes.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool IsOpen() const { return terminalFd >= 0; }
    // The device to give the program as its standard input.
    QString DeviceName() const { return deviceName; }
    bool Echoes() const;
    void Type(const QByteArray &keys);
    // What the terminal has shown since the last call.
    QByteArray Shown();

private:
    int controllerFd = -1;
    int terminalFd = -1;
    QString deviceName;
};
