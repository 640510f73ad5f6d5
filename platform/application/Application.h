#pragma once

#include "RepeatedLineLog.h"
#include "components/Component.h"
#include "regional/FormatSettings.h"

#include <QIcon>
#include <QRect>
#include <functional>
#include <memory>

class DigestVerifier;
class Exception;
class MessageBoxes;
class ScreenMetrics;
class SystemClock;
class SystemTimers;
class TForm;
class ApplicationEvents;
class HiddenWindowInput;

// The one application object: its title, its main window (the first form
// created), the message loop, and the guard under which every event handler runs.
class TApplication : public TComponent
{
public:
    // The system services, which tests replace.
    struct Services
    {
        SystemTimers *timers;
        MessageBoxes *boxes;
        SystemClock *clock;
        ScreenMetrics *screen;
        const DigestVerifier *verifier;
    };

    // `desktopFileName` is the program's desktop entry without ".desktop", with which a
    // desktop ties the windows to their launcher.
    TApplication(const QString &programFile, const QString &desktopFileName, Services services);
    ~TApplication() override;

    const QString &Title() const { return title; }
    TForm *MainForm() const { return mainForm; }
    const QIcon &Icon() const { return icon; }

    void Initialize() {}
    // Creates a form of class T, filling the reference before the form reads its
    // description; empties it again and raises when creation fails.
    template <class T> void CreateForm(T *&reference)
    {
        reference = new T(this);
        try {
            reference->Create();
        } catch (...) {
            delete reference;
            reference = nullptr;
            throw;
        }
        FormCreated(reference);
    }
    // Shows the main window and runs the message loop until the program is told to end.
    void Run();
    // Asks the message loop, and any modal box's loop, to stop.
    void Terminate();
    // Hides every window and destroys the forms, last created first; the exit code.
    int Shutdown();

    // Runs an event handler; a failure that escapes it goes to the default error report.
    void Guard(const std::function<void()> &handler);
    void ShowException(const Exception &failure);
    // The fatal start-up report; the exit code.
    int ReportFatal(const Exception &failure);
    // The simple message dialog, captioned with the title.
    void MessageBox(const QString &text);

    bool AnyFormVisible() const;
    SystemTimers &Timers() const { return *services.timers; }
    SystemClock &Clock() const { return *services.clock; }
    // How the login password is verified, for the password check.
    const DigestVerifier &Verifier() const { return *services.verifier; }
    // The regional time and date layouts, read at start-up and again, whole,
    // whenever the locale changes.
    const TFormatSettings &FormatSettings() const { return formatSettings; }
    void ReadFormatSettings();
    int ScreenPixelsPerInch() const;
    QRect DesktopRect() const;

    // At most this many default error reports are open at once; further failures
    // go to standard error, so that a failing clock can't nest without bound. A failure
    // that recurs there is written once, then counted.
    static constexpr int MaxOpenReports = 4;

private:
    void FormCreated(TForm *form);

    QString title;
    QString programName;
    Services services;
    QIcon icon;
    TFormatSettings formatSettings;
    TForm *mainForm = nullptr;
    bool terminated = false;
    int openReports = 0;
    RepeatedLineLog overflowLog{stderr};
    std::unique_ptr<ApplicationEvents> events;
    std::unique_ptr<HiddenWindowInput> hiddenWindowInput;
};

extern TApplication *Application;

// The title that a program file's name gives: the name without its folder, cut
// before its first period, all but its first character in lower case.
QString TitleFromProgramFile(const QString &programFile);
// The default error report's text: a period added after a final character above ".", so
// none after a blank, "!", "'" or ")". The fatal start-up report has a rule of its own.
QString ErrorReportText(const QString &message);
