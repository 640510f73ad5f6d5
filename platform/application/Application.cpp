/*
 * Runs the program's life around one global object: construction publishes it in Application, Run
 * shows the main form and enters Qt's loop, Terminate ends that loop, and Shutdown destroys the
 * forms. Failures in handlers pass through Guard to ShowException, which opens a box or writes to
 * the log. The terminated flag links these paths: once it is set, Run does not enter the loop, and
 * ShowException and MessageBox open no more boxes.
 */
#include "Application.h"

#include "Exception.h"
#include "components/Form.h"
#include "qt/ApplicationEvents.h"
#include "qt/HiddenWindowInput.h"
#include "regional/LocaleRegionalItems.h"
#include "services/MessageBoxes.h"
#include "services/ScreenMetrics.h"
#include "texts/PlatformTexts.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

TApplication *Application = nullptr;

TApplication::TApplication(const QString &programFile, const QString &desktopFileName,
                           Services services)
    : TComponent(nullptr), title(TitleFromProgramFile(programFile)),
      programName(QFileInfo(programFile).fileName()), services(services),
      // Named with its suffix: without one, Qt reads the MIME database to learn the format.
      icon(QStringLiteral(":/MAINICON.ico")),
      events(std::make_unique<ApplicationEvents>([this] { ReadFormatSettings(); })),
      hiddenWindowInput(std::make_unique<HiddenWindowInput>())
{
    Application = this;
    QApplication::setWindowIcon(icon);
    QApplication::setDesktopFileName(desktopFileName);
    ReadFormatSettings();
}

TApplication::~TApplication()
{
    // The forms must go while this object's members and Application still stand; TComponent's
    // destructor, which would delete them too, runs after both are gone.
    Shutdown();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Run()
{
    if (mainForm)
        mainForm->Show();
    // exit has no effect before exec starts, so a Terminate that comes during Show is seen only
    // through this flag.
    if (!terminated)
        QApplication::exec();
}

void TApplication::Terminate()
{
    terminated = true;
    // Ends the main loop and every modal box's loop nested in it.
    QApplication::exit(0);
}

int TApplication::Shutdown()
{
    for (TComponent *component : Components())
        if (auto *form = dynamic_cast<TForm *>(component))
            form->Hide();
    // Each component takes itself off the list as it is destroyed, which is what ends this loop.
    while (!Components().empty())
        delete Components().back();
    mainForm = nullptr;
    return 0;
}

void TApplication::Guard(const std::function<void()> &handler)
{
    // What is neither an Exception nor a std::exception passes on to the caller.
    try {
        handler();
    } catch (const Exception &failure) {
        ShowException(failure);
    } catch (const std::exception &failure) {
        ShowException(Exception(QString::fromLocal8Bit(failure.what())));
    }
}

void TApplication::ShowException(const Exception &failure)
{
    const QString text = ErrorReportText(failure.Message());
    // With four reports open, a fifth failure goes to the log.
    if (terminated || openReports >= MaxOpenReports) {
        overflowLog.Write(title + QStringLiteral(": ") + text);
        return;
    }
    ++openReports;
    services.boxes->Error(title, text);
    --openReports;
}

int TApplication::ReportFatal(const Exception &failure)
{
    QString text =
        PlatformTexts::FatalStartup(failure.ClassName(), programName, failure.RaiseOffset()) +
        QLatin1Char('\n') + failure.Message();
    // Not ErrorReportText's rule: this report adds its period after anything but a period,
    // a blank or a ")" included.
    if (!failure.Message().isEmpty() && !failure.Message().endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    std::fprintf(stderr, "%s\n", qPrintable(text));
    // The program is ending: the windows made so far go first, and their timers with them,
    // so that no tick runs, or opens a report over this one, while it is shown.
    Shutdown();
    services.boxes->Fatal(PlatformTexts::ApplicationErrorCaption(), text);
    return 1;
}

void TApplication::MessageBox(const QString &text)
{
    if (!terminated)
        services.boxes->Message(title, text);
}

bool TApplication::AnyFormVisible() const
{
    for (const TComponent *component : Components())
        if (const auto *form = dynamic_cast<const TForm *>(component); form && form->Visible())
            return true;
    return false;
}

void TApplication::ReadFormatSettings()
{
    // The :: reaches the free function, which this method's name would otherwise hide.
    formatSettings = ::ReadFormatSettings(LocaleRegionalItems(QLocale()));
}

int TApplication::ScreenPixelsPerInch() const
{
    return services.screen->PixelsPerInch();
}

QRect TApplication::DesktopRect() const
{
    return services.screen->Desktop();
}

void TApplication::FormCreated(TForm *form)
{
    // CreateForm calls this only after Create has succeeded, so a form that failed there never
    // becomes the main one.
    if (!mainForm)
        mainForm = form;
}

QString TitleFromProgramFile(const QString &programFile)
{
    // "/opt/MyTool.2.bin" gives "MyTool" here and "Mytool" below; ".tool" gives an empty title.
    const QString name = QFileInfo(programFile).fileName().section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorReportText(const QString &message)
{
    // "?" (63) lies above "." (46), so "Why?" becomes "Why?.", while "Done." stays as it is.
    if (!message.isEmpty() && message.back().unicode() > '.')
        return message + QLatin1Char('.');
    return message;
}
