#include "DisplayConnection.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// What Qt said while it connected, held back until it is known whether it connected.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> held;

QByteArray Named(const char *variable)
{
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QByteArray("none (") + variable + " is not set)" : '"' + value + '"';
}

// Qt's notice, on every start where the session sets no XDG_RUNTIME_DIR (su, some ssh and
// container sessions), that it made a runtime folder of its own in the temporary folder
// instead: it then works as it should, and the notice tells the user nothing to do. Qt 6.4
// gives it no category of its own that a logging rule could turn off.
bool IsRuntimeFolderNotice(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg &&
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// Qt's platform plugins tell their failures to connect in warnings, then end the process
// with a fatal message and a core. The one line below says the same, and names the displays
// that were tried; the warnings are dropped with the rest of what Qt said meanwhile.
void WhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "Project1: no display could be opened; X11 display %s, Wayland "
                     "display %s\n",
                     Named("DISPLAY").constData(), Named("WAYLAND_DISPLAY").constData());
        _exit(1);
    }
    if (IsRuntimeFolderNotice(type, message))
        return;
    held.push_back({type, context.file, context.line, context.function, context.category, message});
}

} // namespace

DisplayConnection::DisplayConnection()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    // The windows scale themselves by the screen's resolution, their outer sizes and their
    // pictures kept as designed; Qt's own scaling would magnify all of it instead.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    for (const char *factor : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        qunsetenv(factor);
    previousHandler = qInstallMessageHandler(WhileConnecting);
}

void DisplayConnection::Opened()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
