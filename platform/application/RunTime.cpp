#include "RunTime.h"

#include "Application.h"
#include "qt/ColorMapping.h"

#include <QStyleFactory>

namespace {

void UseClassicLook()
{
    // The classic look: sunken edit boxes, raised buttons, grey dialogs.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setPalette(SystemPalette());
    // Windows are hidden, not closed, and only the application object ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace

TRunTime::TRunTime(int &argc, char **argv, const QString &desktopFileName,
                   const DigestVerifier &verifier)
    : qt(argc, argv)
{
    display.Opened();
    UseClassicLook();
    application = std::make_unique<TApplication>(
        QCoreApplication::applicationFilePath(), desktopFileName,
        TApplication::Services{&timers, &boxes, &clock, &screen, &verifier});
    terminationSignals.Watch([] { Application->Terminate(); });
}

TRunTime::~TRunTime()
{
    terminationSignals.StopWatching();
    application.reset();
}
