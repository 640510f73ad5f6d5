#pragma once

#include "ScratchHome.h"
#include "SilentSocket.h"

#include <QMap>
#include <QProcess>
#include <QString>

// Project1 on a display that takes its connection and never answers, so that it stays in its
// start, with a home folder of its own and the variables given.
class ProgramOnSilentDisplay
{
public:
    explicit ProgramOnSilentDisplay(const QMap<QString, QString> &variables = {});

    // Whether the display listens and the program started; Error() says what failed.
    bool Start();
    // Whether the program ended with exit code 0 in time; Error() says how it ended else.
    bool EndsWithExitCodeZero();
    // Whether the program connected to the display in time.
    bool Connects();
    const QString &Error() const { return error; }

    SilentSocket display;
    QProcess program;

private:
    bool Fail(const QString &message);

    QString displayName;
    ScratchHome home;
    QString error;
};
