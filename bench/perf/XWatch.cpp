// Watches the program from a separate X client, so that what is timed is what the X server
// sees, not what the program believes it did. Damage is the server's own record of drawing:
// a window's first frame is the first time damage covers a quarter of it (Qt windows have no
// background, so mapping alone draws nothing).
//
//   bench-xwatch launch LOG PROGRAM ARGS...   start PROGRAM, print its pid and first frame
//   bench-xwatch click X Y PID                click there, time a new window of PID's first frame
//   bench-xwatch damage SECONDS PID           pixels and rectangles drawn into PID's windows
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Tracked
{
    Damage damage = 0;
    long long area = 0;    // of the window, as created
    long long damaged = 0; // pixels reported since it was tracked
};

int damageEvent = 0;
std::map<Window, Tracked> tracked;

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Windows vanish between a look and a request; that is no error here.
int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

long WindowPid(Display *display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && count == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long *>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

void Track(Display *display, Window window, int width, int height)
{
    if (tracked.count(window) != 0)
        return;
    Tracked entry;
    entry.damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    entry.area = (long long)width * height;
    tracked[window] = entry;
}

// Every window below root, frames and clients alike.
void AllWindows(Display *display, Window parent, std::vector<Window> &windows)
{
    Window root = 0;
    Window up = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0)
        return;
    for (unsigned int index = 0; index < count; ++index) {
        windows.push_back(children[index]);
        AllWindows(display, children[index], windows);
    }
    if (children != nullptr)
        XFree(children);
}

// Waits for the next event until `deadline`; false when the time ran out.
bool NextEvent(Display *display, XEvent &event, double deadline)
{
    while (XPending(display) == 0) {
        const double left = deadline - Now();
        if (left <= 0)
            return false;
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, int(left * 1000) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

// Handles one event; returns the window whose damage first reached a quarter of it, if
// it belongs to `pid`.
Window Handle(Display *display, const XEvent &event, long pid)
{
    if (event.type == CreateNotify) {
        const XCreateWindowEvent &created = event.xcreatewindow;
        Track(display, created.window, 0, 0);
        return 0;
    }
    if (event.type != damageEvent + XDamageNotify)
        return 0;
    const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
    auto found = tracked.find(notify.drawable);
    if (found == tracked.end())
        return 0;
    Tracked &entry = found->second;
    // A window may be made small and sized before it is shown: its size counts as first drawn.
    if (entry.area == 0) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, notify.drawable, &attributes) == 0)
            return 0;
        entry.area = (long long)attributes.width * attributes.height;
    }
    const bool before = entry.damaged * 4 >= entry.area;
    entry.damaged += (long long)notify.area.width * notify.area.height;
    if (std::getenv("XWATCH_DEBUG") != nullptr)
        std::fprintf(stderr, "%.4f 0x%lx %dx%d+%d+%d\n", Now(), notify.drawable, notify.area.width,
                     notify.area.height, notify.area.x, notify.area.y);
    if (!before && entry.damaged * 4 >= entry.area && WindowPid(display, notify.drawable) == pid)
        return notify.drawable;
    return 0;
}

int Launch(Display *display, int argc, char **argv)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        const int log = open(argv[0], O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(log, 1);
        dup2(log, 2);
        close(log);
        setsid();
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    // Long enough for a start under valgrind on a busy machine.
    const double deadline = start + 300;
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (const Window window = Handle(display, event, child); window != 0) {
            std::printf("pid %d frame_ms %.1f window 0x%lx\n", int(child), (Now() - start) * 1e3,
                        window);
            std::fflush(stdout);
            while (std::getenv("XWATCH_DEBUG") != nullptr && NextEvent(display, event, start + 2))
                Handle(display, event, child);
            return 0;
        }
    }
    std::printf("pid %d frame_ms nan\n", int(child));
    (void)argc;
    return 1;
}

int Click(Display *display, int x, int y, long pid)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // Windows made earlier but not shown yet count; the ones on screen now do not.
    std::vector<Window> windows;
    AllWindows(display, root, windows);
    for (const Window window : windows) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) != 0 &&
            attributes.map_state != IsViewable && attributes.c_class == InputOutput)
            Track(display, window, 0, 0);
    }
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    const double start = Now();
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    const double deadline = start + 120;
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (const Window window = Handle(display, event, pid); window != 0) {
            std::printf("frame_ms %.1f window 0x%lx\n", (Now() - start) * 1e3, window);
            return 0;
        }
    }
    std::printf("frame_ms nan\n");
    return 1;
}

int Watch(Display *display, double seconds, long pid)
{
    std::vector<Window> windows;
    AllWindows(display, DefaultRootWindow(display), windows);
    for (const Window window : windows)
        if (WindowPid(display, window) == pid)
            Track(display, window, 0, 0);
    XSync(display, False);
    long long pixels = 0;
    long long rectangles = 0;
    const double deadline = Now() + seconds;
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (event.type != damageEvent + XDamageNotify)
            continue;
        const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
        pixels += (long long)notify.area.width * notify.area.height;
        ++rectangles;
    }
    std::printf("windows %zu pixels %lld rectangles %lld\n", tracked.size(), pixels, rectangles);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bench-xwatch: no display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    int damageError = 0;
    int major = 0;
    int minor = 0;
    if (XDamageQueryExtension(display, &damageEvent, &damageError) == 0 ||
        XTestQueryExtension(display, &damageError, &damageError, &major, &minor) == 0) {
        std::fprintf(stderr, "bench-xwatch: the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "launch" && argc >= 4)
        return Launch(display, argc - 2, argv + 2);
    if (command == "click" && argc == 5)
        return Click(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atol(argv[4]));
    if (command == "damage" && argc == 4)
        return Watch(display, std::atof(argv[2]), std::atol(argv[3]));
    std::fprintf(stderr, "usage: bench-xwatch launch LOG PROGRAM ARGS... | click X Y PID | "
                         "damage SECONDS PID\n");
    return 2;
}
