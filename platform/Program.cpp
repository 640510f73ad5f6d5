#include "Program.h"

#include "Application.h"

#include <QStyleFactory>

namespace {

QApplication &Prepared(QApplication &qt)
{
    // The classic look: sunken edit boxes, raised buttons, grey dialogs.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    // Windows are hidden, not closed, and only the application object ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    return qt;
}

} // namespace

TProgram::TProgram(int &argc, char **argv) : qt(argc, argv)
{
    Prepared(qt);
    application =
        std::make_unique<TApplication>(QCoreApplication::applicationFilePath(),
                                       TApplication::Services{&timers, &boxes, &clock, &screen});
    terminationSignals.Watch([] { Application->Terminate(); });
}

TProgram::~TProgram()
{
    terminationSignals.StopWatching();
    application.reset();
}
