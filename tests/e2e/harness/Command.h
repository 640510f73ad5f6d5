#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>

// How a helper tool's run went.
struct CommandResult
{
    QString command;
    std::chrono::milliseconds timeout{0};
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;

    bool Succeeded() const { return finished && exitCode == 0; }
    // What went wrong, in one line for a test's failure message.
    QString Failure() const;
};

// Runs a helper tool (xdotool, import, xsetroot, xprop) to its end in `environment`, and
// kills it if it is still running at the deadline.
CommandResult RunCommand(const QProcessEnvironment &environment, const QString &program,
                         const QStringList &arguments, std::chrono::milliseconds timeout);
