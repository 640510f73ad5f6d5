#pragma once

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>

class XServer;

// Project1 running on a test's X server, with settings of its own: XDG_CONFIG_HOME and
// XDG_CONFIG_DIRS are fresh temporary folders, so that no test reads or writes a real user's
// settings, nor reads the machine's; its other folders are the server's clients' own. It is
// killed, with everything it started, when this goes; and a sanitizer report that it wrote
// fails the test then.
class RunningProgram
{
public:
    struct Options
    {
        // A command that runs the program, such as {"faketime", "@2009-03-01 12:00:00"}.
        QStringList wrapper;
        // Variables added to the program's environment, such as LC_ALL.
        QMap<QString, QString> environment;
        // Variables taken out of it, such as XDG_RUNTIME_DIR, which the harness sets.
        QStringList unset;
        // The program's binary: the one built in this tree, or one installed from it.
        QString program = QStringLiteral(PROJECT1_PATH);
    };

    // The title of the program's windows, as xdotool searches for it.
    static QString WindowName() { return QStringLiteral("^Project1$"); }

    explicit RunningProgram(XServer &server);
    RunningProgram(XServer &server, Options options);
    ~RunningProgram();
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // Starts the program and waits until its window is mapped; false with Error() set when
    // it doesn't start, ends first, or shows no window in time.
    bool Start();
    const QString &Error() const { return error; }
    // The X window id of the program's first mapped window, as xdotool gives it.
    const QString &WindowId() const { return windowId; }
    // The program's XDG_CONFIG_HOME, where a test can put its settings before Start().
    QString SettingsFolder() const { return configHome.path(); }
    // The program's XDG_CONFIG_DIRS, a single folder, for the system's settings.
    QString SystemSettingsFolder() const { return configDirs.path(); }
    // The environment that the program starts in, for a tool that should find its settings.
    QProcessEnvironment Environment() const;

    // Waits for the program to end by itself; false if it is still running at the deadline.
    bool WaitForExit(std::chrono::milliseconds timeout);
    // Whether the program is still running, as far as is known now.
    bool IsRunning();
    QProcess::ExitStatus ExitStatus() const { return process.exitStatus(); }
    int ExitCode() const { return process.exitCode(); }
    // How it ended, with what it wrote to its standard error, for a failure message.
    QString Outcome();
    // Whether it runs, what it has written to its standard error so far and the windows on
    // the server, for the message of a wait that ran out.
    QString Circumstances();

    QByteArray StandardOutput();
    QByteArray StandardError();

private:
    bool WaitForWindow();
    void Stop();
    QString SanitizerReport();
    void Collect();
    bool Fail(const QString &message);

    XServer &server;
    Options options;
    QTemporaryDir configHome;
    QTemporaryDir configDirs;
    QTemporaryDir runtimeFolder;
    QProcess process;
    QByteArray output;
    QByteArray errors;
    QString windowId;
    QString error;
};
