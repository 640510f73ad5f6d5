#include "RunningProgram.h"

#include "Input.h"
#include "Polling.h"
#include "Timeouts.h"
#include "XServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The first child of `parent`, as the kernel lists them; 0 when it has none.
pid_t FirstChild(pid_t parent)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(parent));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(children.readAll().split(' ').first().toInt());
}

} // namespace

RunningProgram::RunningProgram(XServer &server) : RunningProgram(server, Options{})
{}

RunningProgram::RunningProgram(XServer &server, Options options)
    : server(server), options(std::move(options))
{
    // A group of its own, so that a wrapper's child goes with the wrapper; and gone with the
    // test, should CTest kill the test at its timeout.
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

RunningProgram::~RunningProgram()
{
    Stop();
    // Sanitizers report on standard error, leaks only as the program ends: a test that did
    // not look at how the program ended fails on a report all the same.
    if (const QString report = SanitizerReport(); !report.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("Project1 wrote a sanitizer report:\n") + report),
                     __FILE__, __LINE__);
}

// A wrapper such as faketime removes what it made for the program (a semaphore and shared
// memory in /dev/shm) once the program has ended, but not when it is killed along with it.
// So the program is asked to end first, and the group is killed only when it doesn't.
void RunningProgram::Stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    const pid_t leader = pid_t(process.processId());
    if (const pid_t target = options.wrapper.isEmpty() ? leader : FirstChild(leader); target > 0)
        ::kill(target, SIGTERM);
    if (process.waitForFinished(int(Timeouts::Stop().count())))
        return;
    ::kill(-leader, SIGKILL);
    process.kill();
    process.waitForFinished(int(Timeouts::Stop().count()));
}

QProcessEnvironment RunningProgram::Environment() const
{
    QProcessEnvironment environment = server.ClientEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), configDirs.path());
    // Private to the program, as Qt expects; it would warn on every start without one.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    // On the test's X server, whatever platform the test itself was given.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (auto variable = options.environment.cbegin(); variable != options.environment.cend();
         ++variable)
        environment.insert(variable.key(), variable.value());
    for (const QString &variable : options.unset)
        environment.remove(variable);
    return environment;
}

bool RunningProgram::Start()
{
    if (!configHome.isValid() || !configDirs.isValid() || !runtimeFolder.isValid())
        return Fail(QStringLiteral("no temporary folder for the program's settings"));
    process.setProcessEnvironment(Environment());
    QStringList command = options.wrapper;
    command << options.program;
    process.start(command.takeFirst(), command);
    if (!process.waitForStarted(int(Timeouts::Start().count())))
        return Fail(
            QStringLiteral("%1 did not start: %2").arg(process.program(), process.errorString()));
    return WaitForWindow();
}

// Meanwhile the program is watched, so that a program that ends before showing a window fails
// at once with how it ended.
bool RunningProgram::WaitForWindow()
{
    Input input(server);
    std::optional<QStringList> windows;
    const bool done = PollUntil(
        [&] {
            if (!IsRunning())
                return true;
            windows = input.FindWindows(WindowName());
            return windows && !windows->isEmpty();
        },
        Timeouts::Start());
    if (!IsRunning())
        return Fail(QStringLiteral("Project1 ended before its window appeared: %1").arg(Outcome()));
    if (!done)
        return Fail(QStringLiteral("no window named %1 was mapped within %2 ms%3; %4")
                        .arg(WindowName())
                        .arg(Timeouts::Start().count())
                        .arg(windows ? QString() : QStringLiteral(" (") + input.Error() + ')',
                             Circumstances()));
    windowId = windows->first();
    return true;
}

bool RunningProgram::WaitForExit(std::chrono::milliseconds timeout)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(int(timeout.count()));
}

bool RunningProgram::IsRunning()
{
    return !WaitForExit(std::chrono::milliseconds(0));
}

QString RunningProgram::Outcome()
{
    if (process.state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    const QString how = process.exitStatus() == QProcess::NormalExit
                            ? QStringLiteral("exit code %1").arg(process.exitCode())
                            : QStringLiteral("killed by signal %1").arg(process.exitCode());
    const QString written = QString::fromLocal8Bit(StandardError().trimmed());
    return written.isEmpty() ? how : QStringLiteral("%1; standard error: %2").arg(how, written);
}

QString RunningProgram::Circumstances()
{
    const QString written = QString::fromLocal8Bit(StandardError().trimmed());
    return QStringLiteral("Project1 is %1; its standard error so far: %2\n%3")
        .arg(IsRunning() ? QStringLiteral("still running") : QStringLiteral("no longer running"),
             written.isEmpty() ? QStringLiteral("(empty)") : written, server.DescribeWindows());
}

QByteArray RunningProgram::StandardOutput()
{
    Collect();
    return output;
}

QByteArray RunningProgram::StandardError()
{
    Collect();
    return errors;
}

// From the first line of ASan's, LSan's or UBSan's report on: an error that it found, or one of
// its own (a failed CHECK, LSan's "fatal error"), which ends the program with the same code.
QString RunningProgram::SanitizerReport()
{
    static const QRegularExpression start(
        QStringLiteral("ERROR: \\w+Sanitizer|runtime error: |^==\\d+==\\w+Sanitizer"),
        QRegularExpression::MultilineOption);
    const QString written = QString::fromLocal8Bit(StandardError());
    const QRegularExpressionMatch found = start.match(written);
    if (!found.hasMatch())
        return {};
    return written.mid(written.lastIndexOf(QLatin1Char('\n'), found.capturedStart()) + 1);
}

// Reads what has come through the pipes, without waiting for more.
void RunningProgram::Collect()
{
    while (process.state() != QProcess::NotRunning && process.waitForReadyRead(0)) {
    }
    output += process.readAllStandardOutput();
    errors += process.readAllStandardError();
}

bool RunningProgram::Fail(const QString &message)
{
    error = message;
    return false;
}
