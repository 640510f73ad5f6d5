/*
 * Runs a command to its end or its timeout and gathers what a test needs to explain a failure.
 */
#include "Command.h"

#include <QProcess>

QString CommandResult::Failure() const
{
    if (!finished)
        return QStringLiteral("%1: did not end within %2 ms").arg(command).arg(timeout.count());
    return QStringLiteral("%1: exit code %2: %3")
        .arg(command)
        .arg(exitCode)
        .arg(QString::fromLocal8Bit(errors.trimmed()));
}

CommandResult RunCommand(const QProcessEnvironment &environment, const QString &program,
                         const QStringList &arguments, std::chrono::milliseconds timeout)
{
    CommandResult result;
    // Joined for messages alone; the process gets the arguments as a list, without a shell.
    result.command = (QStringList{program} + arguments).join(QLatin1Char(' '));
    result.timeout = timeout;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(int(timeout.count()))) {
        result.errors = process.errorString().toLocal8Bit();
        // Marks a command that never started as finished, so that Failure() gives the start error
        // and not a timeout.
        result.finished = true;
        return result;
    }
    result.finished = process.waitForFinished(int(timeout.count()));
    if (!result.finished) {
        process.kill();
        // Waits for the killed process to end before its output is read; `finished` stays false.
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}
