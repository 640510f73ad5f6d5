/*
 * Runs the program against a socket that accepts it as an X display but stays mute. The
 * constructor prepares the display and the environment, Start() reports what went wrong there, and
 * Connects() tells when the program has reached the display. Sending a signal is left to the
 * caller, through `program`, before EndsWithExitCodeZero().
 */
#include "ProgramOnSilentDisplay.h"

#include "Timeouts.h"

#include <QProcessEnvironment>

ProgramOnSilentDisplay::ProgramOnSilentDisplay(const QMap<QString, QString> &variables)
{
    displayName = display.ListenAsXDisplay();
    QProcessEnvironment environment = home.Apply(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.Path() + QStringLiteral("/xdg"));
    // An inherited platform choice, such as offscreen, could keep the program from connecting to
    // the display at all.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Goes last, so that a test's variables override the ones set above.
    for (auto variable = variables.begin(); variable != variables.end(); ++variable)
        environment.insert(variable.key(), variable.value());
    program.setProcessEnvironment(environment);
}

bool ProgramOnSilentDisplay::Start()
{
    if (displayName.isEmpty())
        return Fail(QStringLiteral("no socket for a silent display"));
    if (!home.IsValid())
        return Fail(QStringLiteral("no home folder for the program"));
    program.start(QStringLiteral(PROJECT1_PATH), {});
    return program.waitForStarted() || Fail(program.errorString());
}

bool ProgramOnSilentDisplay::Connects()
{
    return display.WaitForClient(Timeouts::Start()) ||
           Fail(QStringLiteral("Project1 did not connect to the display within %1 ms")
                    .arg(Timeouts::Start().count()));
}

bool ProgramOnSilentDisplay::EndsWithExitCodeZero()
{
    if (!program.waitForFinished(int(Timeouts::Wait().count())))
        return Fail(QStringLiteral("Project1 was still running %1 ms after the signal")
                        .arg(Timeouts::Wait().count()));
    if (program.exitStatus() != QProcess::NormalExit)
        return Fail(QStringLiteral("Project1 was killed by signal %1").arg(program.exitCode()));
    return program.exitCode() == 0 ||
           Fail(QStringLiteral("Project1 ended with exit code %1").arg(program.exitCode()));
}

bool ProgramOnSilentDisplay::Fail(const QString &message)
{
    // Reading empties the buffer, so a later failure shows just what was written since. The
    // constant false lets callers write `condition || Fail(...)`.
    const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());
    error = standardError.isEmpty() ? message : message + QStringLiteral(": ") + standardError;
    return false;
}
