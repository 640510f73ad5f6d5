#pragma once

#include <QString>

// The program's modal boxes. Each call returns once the user has dismissed its
// box; its loop goes on delivering the program's events meanwhile. Tests put
// boxes of their own in its place.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // The default error report: error icon, one OK button, modal to the program.
    virtual void Error(const QString &caption, const QString &text) = 0;
    // The fatal start-up report, before any window is shown.
    virtual void Fatal(const QString &caption, const QString &text) = 0;
    // The simple message dialog: no icon, one OK button, centred on the screen.
    virtual void Message(const QString &caption, const QString &text) = 0;
};
