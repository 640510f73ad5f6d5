#pragma once

#include "ScratchHome.h"
#include "XConnection.h"

#include <QColor>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// The window managers that the tests run under: openbox, xfwm4 as a desktop's own, and
// fluxbox, which frames a window only once it is mapped.
enum class WindowManager
{
    None,
    Openbox,
    Xfwm4,
    Fluxbox
};

// An Xvfb of the test's own on a free display, optionally with a window manager and a
// compositor, and with a root window of a colour that the program never shows, so that a
// screenshot tells the program's pixels from the background. It and its clients get a home
// folder of their own. Everything it started is stopped when it goes.
class XServer
{
public:
    struct Options
    {
        QSize screen{1280, 1024};
        int depth = 24;
        WindowManager windowManager = WindowManager::None;
        // The resolution that the server's Xft.dpi resource gives its clients; none when 0.
        int dotsPerInch = 0;
        // picom compositing the screen, with its drop shadows.
        bool compositor = false;
    };

    // A plum that neither window, its title bar nor its frame shows.
    static QColor RootColour() { return QColor(0x7A, 0x2E, 0x6B); }

    XServer();
    explicit XServer(Options options);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Starts the server, then the window manager and paints the root; false with Error() set
    // when a step fails or doesn't finish in time.
    bool Start();
    const QString &Error() const { return error; }

    const QString &Display() const { return display; }
    bool HasWindowManager() const { return options.windowManager != WindowManager::None; }
    // The test's own environment with DISPLAY naming this server and the home folder and XDG
    // folders of the server's own, for its clients.
    QProcessEnvironment ClientEnvironment() const;
    // The harness's own connection to the server, open once Start() has started it.
    XConnection &Connection() { return connection; }
    // "the windows on :N:" and their list, for the message of a wait that ran out.
    QString DescribeWindows();

private:
    bool StartServer();
    bool StartWindowManager();
    bool WriteFluxboxSettings();
    bool SetResolution();
    bool StartCompositor();
    bool WindowManagerReady() const;
    bool PaintRoot();
    QString Log(const QString &name) const;
    bool Fail(const QString &message);

    Options options;
    // Declared before the processes, so that it goes after them.
    ScratchHome home;
    QProcess server;
    QProcess windowManager;
    QProcess compositor;
    XConnection connection;
    // The logs of Xvfb, the window manager and the compositor, and the resources file.
    QTemporaryDir scratch;
    QString display;
    QString error;
};
