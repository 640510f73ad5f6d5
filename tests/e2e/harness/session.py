"""The private desktop session that the Python end-to-end tests and the input method bench
read Project1 in, through AT-SPI: an Xvfb, a D-Bus session and the AT-SPI bus of their own,
with a home folder and XDG folders in a temporary folder, and optionally IBus. Every process
started here is the leader of a process group of its own, so that what it starts in turn (the
AT-SPI bus's daemon and registry, IBus's engine) ends with it.

Import it with sys.dont_write_bytecode set: nothing is written beside the sources.
"""

import os
import select
import signal
import subprocess
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# What the desktop's session tells its programs: the display, the buses, the input method and
# the user's folders, none of which the private session shares.
DESKTOP_VARIABLES = ("QT_", "DBUS_", "AT_SPI", "XDG_", "DISPLAY", "WAYLAND", "IBUS_", "GTK_IM",
                     "XMODIFIERS")
# What pyatspi reads from its own environment: it finds the AT-SPI bus through the session bus
# at its first use, and keeps to the session's folders too.
ATSPI_CLIENT_VARIABLES = ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_CACHE_HOME",
                          "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR")


class Ceilings:
    """How long, in seconds, a wait goes on before it fails: starting a process until it
    answers, stopping one until it has ended, and anything else awaited."""

    def __init__(self, scale=1.0):
        self.start = 30 * scale
        self.stop = 10 * scale
        self.wait = 20 * scale

    @classmethod
    def of_test(cls, argv):
        """An end-to-end test's, started as `TEST PROJECT1 [WAIT_FACTOR]`: grown by WAIT_FACTOR
        and by the positive number in PROJECT1_TEST_TIMEOUT_SCALE, as the other end-to-end
        tests' are."""
        # The sanitized program is slower in everything: its factor comes as the second argument.
        factor = float(argv[2]) if len(argv) > 2 else 1.0
        try:
            scale = float(os.environ.get("PROJECT1_TEST_TIMEOUT_SCALE", "1"))
        except ValueError:
            scale = 1.0
        return cls(factor * (scale if scale > 0 else 1.0))


class Processes:
    """The processes started, each the leader of a process group of its own."""

    def __init__(self, ceilings):
        self.ceilings = ceilings
        self.started = []

    def start(self, command, env, **options):
        process = subprocess.Popen(command, env=env, start_new_session=True, **options)
        self.started.append(process)
        return process

    def stop(self, process):
        """Ends the process's group, and takes the process off the list."""
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(self.ceilings.stop)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            except ProcessLookupError:
                process.wait()
        else:
            # The leader is gone; what it left in its group goes too.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if process.stdout:
            process.stdout.close()
        if process in self.started:
            self.started.remove(process)

    def stop_all(self):
        for process in reversed(list(self.started)):
            self.stop(process)


class Program:
    """Project1 started in the session, its standard error written into a file in folder,
    which never fills up as a pipe could while a long report is written."""

    def __init__(self, processes, command, env, folder):
        self.processes = processes
        self.env = env
        self.report = open(os.path.join(folder, "stderr"), "w+")
        self.process = processes.start(command, env, stderr=self.report)

    def circumstances(self):
        """Whether the program runs, what it has written to its standard error so far, and
        the windows on the X server."""
        self.report.flush()
        with open(self.report.name) as written:
            errors = written.read().strip() or "(empty)"
        running = "still running" if self.process.poll() is None else "no longer running"
        return "Project1 is %s; its standard error so far: %s\n%s" % (
            running, errors, window_list(self.env, self.processes.ceilings))

    def stop(self):
        """Ends the program; its exit status and what it wrote to its standard error."""
        self.processes.stop(self.process)
        self.report.seek(0)
        errors = self.report.read()
        self.report.close()
        return self.process.returncode, errors


def wait_for(what, condition, seconds, circumstances=None, before_each_look=None,
             longest_interval=0.25):
    """Looks at the condition until it holds, at once and then at an interval that grows from
    20 ms to longest_interval, calling before_each_look() first each time (to deliver the AT-SPI
    events that came meanwhile, say); fails naming what it waited for, and what circumstances()
    tells, when it doesn't within the ceiling."""
    deadline = time.monotonic() + seconds
    interval = min(0.02, longest_interval)
    while True:
        if before_each_look:
            before_each_look()
        try:
            found = condition()
        except Exception:  # The tree changes while it is read: a dead object, a bus error.
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            message = "no %s within %.0f s" % (what, seconds)
            if circumstances:
                message += "\n" + circumstances()
            raise AssertionError(message)
        time.sleep(min(interval, max(deadline - time.monotonic(), 0)))
        interval = min(interval * 1.5, longest_interval)


def deliver_events():
    """Runs the AT-SPI event listeners for the events that came meanwhile: pyatspi delivers
    them in GLib's default main context, which nothing else here iterates."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def read_line(stream, what, seconds):
    """The first line that a process writes to `stream`, a pipe, within the ceiling."""
    if not select.select([stream], [], [], seconds)[0]:
        raise AssertionError("%s wrote nothing within %.0f s" % (what, seconds))
    return stream.readline().strip()


def private_folders(root):
    """A home folder and XDG folders under root, for the processes the session starts: what they
    write as a user's caches (fontconfig's, dconf's), settings, data and runtime files (the
    AT-SPI bus's socket) goes there."""
    folders = {"HOME": root,
               "XDG_CACHE_HOME": os.path.join(root, ".cache"),
               "XDG_CONFIG_HOME": os.path.join(root, ".config"),
               "XDG_DATA_HOME": os.path.join(root, ".local", "share"),
               "XDG_RUNTIME_DIR": os.path.join(root, "runtime")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700, exist_ok=True)
    return folders


def private_environment(root):
    """This process's environment without the desktop's session, with private folders under
    root."""
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(DESKTOP_VARIABLES)}
    env.update(private_folders(root))
    return env


def start(processes, env, ceilings):
    """Starts an Xvfb, a D-Bus session and the AT-SPI bus in env, which gets DISPLAY and
    DBUS_SESSION_BUS_ADDRESS, and points this process's AT-SPI client at them."""
    read_end, write_end = os.pipe()
    # Without autorepeat (-r): on a busy machine a typed key could stay down long enough.
    processes.start(["Xvfb", "-displayfd", str(write_end), "-noreset", "-r", "-screen", "0",
                     "1280x1024x24", "-nolisten", "tcp"], env,
                    pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = read_line(numbers, "Xvfb", ceilings.start)
    if not display:
        raise AssertionError("Xvfb did not start")
    env["DISPLAY"] = ":" + display
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, "dbus-daemon", ceilings.start)
    processes.start([BUS_LAUNCHER, "--launch-immediately"], env, stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
    for key in ATSPI_CLIENT_VARIABLES:
        os.environ[key] = env[key]


def start_ibus(processes, env, engine, ceilings, output=subprocess.DEVNULL, options=(),
               circumstances=None):
    """Starts ibus-daemon in env, without its panel and its emoji picker, and waits until it
    has taken the engine. Its settings stay in memory only where env's GSETTINGS_BACKEND is
    "memory" from the session's start on."""
    processes.start(["ibus-daemon", "--panel=disable", "--emoji-extension=disable", *options],
                    env, stdout=output, stderr=subprocess.STDOUT)

    def run(*command):
        return subprocess.run(command, env=env, capture_output=True, text=True,
                              timeout=ceilings.wait)

    # `ibus engine NAME` ends with 1 even when it sets the engine: what counts is the one that
    # IBus tells afterwards.
    def engine_set():
        run("ibus", "engine", engine)
        return run("ibus", "engine").stdout.strip() == engine
    wait_for("IBus with its engine " + engine, engine_set, ceilings.start, circumstances)


def window_list(env, ceilings):
    """The X server's top-level windows, one a line, as xwininfo names and places them, with
    whether each is mapped."""
    def run(*command):
        return subprocess.run(command, env=env, capture_output=True, text=True,
                              timeout=ceilings.wait).stdout
    try:
        tree = run("xwininfo", "-root", "-children")
    except subprocess.SubprocessError as error:
        return "no window list: %s" % error
    lines = []
    for line in tree.splitlines():
        line = line.strip()
        if not line.startswith("0x"):
            continue
        info = run("xwininfo", "-id", line.split()[0])
        state = next((item.split(":", 1)[1].strip() for item in info.splitlines()
                      if item.strip().startswith("Map State:")), "?")
        lines.append("  %s, %s" % (line, state))
    return "the windows on %s:\n%s" % (env["DISPLAY"], "\n".join(lines))


def program_environment(env, settings=None, **more):
    """env for a Qt program whose accessibility bridge is on, on the X server, in German. With
    settings, a folder, the program's settings folders are new ones in it."""
    program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       QT_QPA_PLATFORM="xcb", LC_ALL="de_DE.UTF-8", **more)
    if settings:
        for key, name in (("XDG_CONFIG_HOME", "config"), ("XDG_CONFIG_DIRS", "config-dirs")):
            program_env[key] = os.path.join(settings, name)
            os.makedirs(program_env[key])
    return program_env


def application_of(pid):
    """The application in the AT-SPI registry that the process pid runs, or None."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)
