#!/usr/bin/python3
"""What an input method that composes leaves in Project1's boxes, through IBus.

Starts an Xvfb, a private D-Bus session, the AT-SPI bus and ibus-daemon of its own with IBus's
pinyin engine (ibus-libpinyin), then the program with QT_IM_MODULE=ibus. In the time box, which
the clock rewrites every second, and in the date box, "zhong" is typed, a tick awaited, "wen"
typed, another tick awaited and Space pressed, which picks the first candidate, 中文: the box
must be told 中文, as Qt's own box is. The password box takes the keys themselves. What the
boxes are told is read through AT-SPI. Every process it starts ends with it, and writes only
to a temporary folder: it gets a home folder and XDG folders there, and IBus keeps its settings
in memory.

Each wait ends as soon as what it waits for is seen; its ceiling grows by WAIT_FACTOR and by
the positive number in PROJECT1_TEST_TIMEOUT_SCALE, as the other end-to-end tests' do.

usage: tst_InputMethod.py PROJECT1 [WAIT_FACTOR]
"""

import os
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else None


def timeout_scale():
    factor = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
    try:
        scale = float(os.environ.get("PROJECT1_TEST_TIMEOUT_SCALE", "1"))
    except ValueError:
        scale = 1.0
    return factor * (scale if scale > 0 else 1.0)


SCALE = timeout_scale()
# Ceilings in seconds: starting a process until it answers, and anything else awaited.
START = 30 * SCALE
WAIT = 20 * SCALE
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ENGINE = "libpinyin"
# The boxes are named by their labels.
TIME_BOX = "الوقت"
DATE_BOX = "التاريخ"
PASSWORD_BOX = "type the paswoord here"
COMPOSED = "中文"


class Processes:
    """The processes that the test started, each the leader of a process group of its own,
    so that what it starts in turn (the AT-SPI registry, IBus's engine) ends with it."""

    def __init__(self):
        self.started = []

    def start(self, command, env, **options):
        process = subprocess.Popen(command, env=env, start_new_session=True, **options)
        self.started.append(process)
        return process

    def stop(self, process):
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(10 * SCALE)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
        except ProcessLookupError:
            process.wait()
        if process.stdout:
            process.stdout.close()
        self.started.remove(process)

    def stop_all(self):
        for process in reversed(list(self.started)):
            self.stop(process)


def wait_for(what, condition, seconds=WAIT, circumstances=None):
    """Looks at the condition until it holds, at once and then at an interval that grows from
    20 ms to a quarter of a second, delivering the AT-SPI events that came meanwhile; fails
    naming what it waited for, and what circumstances() tells, when it doesn't within the
    ceiling."""
    deadline = time.monotonic() + seconds
    interval = 0.02
    while True:
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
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
        interval = min(interval * 1.5, 0.25)


def read_line(stream, what):
    if not select.select([stream], [], [], START)[0]:
        raise AssertionError("%s wrote nothing within %.0f s" % (what, START))
    return stream.readline().strip()


def private_folders(root):
    folders = {"HOME": root,
               "XDG_CACHE_HOME": os.path.join(root, ".cache"),
               "XDG_CONFIG_HOME": os.path.join(root, ".config"),
               "XDG_DATA_HOME": os.path.join(root, ".local", "share"),
               "XDG_RUNTIME_DIR": os.path.join(root, "runtime")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700, exist_ok=True)
    return folders


def run(env, *command):
    return subprocess.run(command, env=env, capture_output=True, text=True, timeout=WAIT)


def window_list(env):
    """The X server's top-level windows, one a line, with whether each is mapped."""
    try:
        tree = run(env, "xwininfo", "-root", "-children").stdout
    except subprocess.SubprocessError as error:
        return "no window list: %s" % error
    lines = []
    for line in tree.splitlines():
        line = line.strip()
        if line.startswith("0x"):
            info = run(env, "xwininfo", "-id", line.split()[0]).stdout
            state = next((item.split(":", 1)[1].strip() for item in info.splitlines()
                          if item.strip().startswith("Map State:")), "?")
            lines.append("  %s, %s" % (line, state))
    return "the windows on %s:\n%s" % (env["DISPLAY"], "\n".join(lines))


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


class InputMethod(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.processes = Processes()
        cls.folder = tempfile.TemporaryDirectory(prefix="Project1-ime-")
        try:
            cls.start_session()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.processes.stop_all()
        # IBus's engine may still be writing its user data as it ends.
        deadline = time.monotonic() + WAIT
        while True:
            try:
                cls.folder.cleanup()
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)

    @classmethod
    def start_session(cls):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "DISPLAY", "WAYLAND",
                                      "IBUS_", "GTK_IM_MODULE", "XMODIFIERS"))}
        env.update(private_folders(os.path.join(cls.folder.name, "home")))
        # IBus and its engine keep their settings in memory rather than in dconf's files.
        env["GSETTINGS_BACKEND"] = "memory"
        read_end, write_end = os.pipe()
        # Without autorepeat (-r): on a busy machine a typed key could stay down long enough.
        cls.processes.start(["Xvfb", "-displayfd", str(write_end), "-noreset", "-r", "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"], env,
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            env["DISPLAY"] = ":" + read_line(numbers, "Xvfb")
        bus = cls.processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                  env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, "dbus-daemon")
        cls.processes.start([BUS_LAUNCHER, "--launch-immediately"], env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.processes.start(["ibus-daemon", "--panel=disable", "--emoji-extension=disable"],
                            env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_CACHE_HOME",
                    "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            os.environ[key] = env[key]
        global pyatspi, GLib
        import pyatspi
        from gi.repository import GLib

        # `ibus engine NAME` ends with 1 even when it sets the engine: what counts is the one
        # that IBus tells afterwards.
        def engine_set():
            run(env, "ibus", "engine", ENGINE)
            return run(env, "ibus", "engine").stdout.strip() == ENGINE
        wait_for("IBus with its engine " + ENGINE, engine_set, START)
        # Qt looks for the file with IBus's address in the settings folder, which is the
        # program's own: it is named to Qt instead.
        buses = os.path.join(env["XDG_CONFIG_HOME"], "ibus", "bus")
        env["IBUS_ADDRESS_FILE"] = os.path.join(buses, os.listdir(buses)[0])
        cls.env = env
        # What AT-SPI tells inserted into the boxes, each text with its box's name.
        cls.inserted = []
        pyatspi.Registry.registerEventListener(cls.told, "object:text-changed:insert")

    @classmethod
    def told(cls, event):
        try:
            cls.inserted.append((event.source.name, str(event.any_data)))
        except Exception:  # The source went meanwhile.
            pass

    def setUp(self):
        home = os.path.join(self.folder.name, self.id().rsplit(".", 1)[-1])
        for folder in ("config", "config-dirs"):
            os.makedirs(os.path.join(home, folder))
        env = dict(self.env, QT_IM_MODULE="ibus", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb", LC_ALL="de_DE.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CONFIG_DIRS=os.path.join(home, "config-dirs"))
        # Into a file, which never fills up as a pipe could while a long report is written.
        self.report = open(os.path.join(home, "stderr"), "w+")
        self.addCleanup(self.report.close)
        # Let go once the program has ended, as cleanups go last in first.
        self.held = []
        self.addCleanup(self.let_go)
        self.program = self.processes.start([PROGRAM], env, stderr=self.report)
        self.addCleanup(self.stop_program)

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            found = (desktop.getChildAtIndex(index) for index in range(desktop.childCount))
            return next((item for item in found
                         if item is not None and item.get_process_id() == self.program.pid),
                        None)
        self.application = self.wait_for("Project1 in the AT-SPI registry", application, START)
        # The first tick writes the date box too; from then on, only a new date would.
        self.wait_for("the time in its box",
                      lambda: self.box(TIME_BOX).queryText().characterCount > 0)

    def wait_for(self, what, condition, seconds=WAIT):
        return wait_for(what, condition, seconds, self.circumstances)

    def circumstances(self):
        """Whether the program runs, what it has written to its standard error so far, and
        the windows on the X server."""
        self.report.flush()
        with open(self.report.name) as written:
            errors = written.read().strip() or "(empty)"
        running = "still running" if self.program.poll() is None else "no longer running"
        return "Project1 is %s; its standard error so far: %s\n%s" % (
            running, errors, window_list(self.env))

    def stop_program(self):
        # SIGTERM ends the program cleanly with 0; a sanitizer's report ends it with 86.
        self.processes.stop(self.program)
        self.report.seek(0)
        self.assertEqual(self.program.returncode, 0, self.report.read())

    def box(self, name):
        def find():
            return next((item for item in descendants(self.application)
                         if item.name == name and item.getRoleName() in ("text", "password text")
                         and item.getState().contains(pyatspi.STATE_SHOWING)), None)
        return self.wait_for("the box " + repr(name), find)

    def click(self, box):
        # No window manager gives the window the keyboard; a click in the box does. At the
        # box's right end, the cursor goes after its text.
        extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.xdotool("mousemove", str(extents.x + extents.width - 4),
                     str(extents.y + extents.height // 2), "click", "1")
        self.wait_for("the box focused", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))

    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + list(arguments), env=self.env, check=True, timeout=WAIT)

    def press(self, key):
        """Presses the key and holds it down until the program has ended. Qt's AT-SPI bridge
        holds back every key that reaches the program until the registry has answered for it,
        and a program ended meanwhile leaks its copy of the key: a key let go at the end
        would be one whose answer nothing here can wait for."""
        self.xdotool("keydown", key)
        self.held.append(key)

    def let_go(self):
        while self.held:
            self.xdotool("keyup", self.held.pop())

    def told_since(self, mark, name):
        return [text for source, text in self.inserted[mark:] if source == name]

    def tick(self):
        """Waits until the clock has written the time box."""
        mark = len(self.inserted)
        self.wait_for("a tick of the clock", lambda: self.told_since(mark, TIME_BOX))

    def compose_across_ticks(self, name):
        box = self.box(name)
        self.click(box)
        self.xdotool("type", "--delay", "100", "zhong")
        self.tick()
        self.xdotool("type", "--delay", "100", "wen")
        self.tick()
        mark = len(self.inserted)
        self.press("space")
        try:
            self.wait_for(COMPOSED + " in the box " + repr(name),
                          lambda: COMPOSED in self.told_since(mark, name))
        except AssertionError as failure:
            raise AssertionError("%s; told instead: %r" % (
                failure, self.told_since(mark, name))) from None

    def test_timeBoxTakesTheCompositionAcrossTicks(self):
        self.compose_across_ticks(TIME_BOX)

    def test_dateBoxTakesTheCompositionAcrossTicks(self):
        self.compose_across_ticks(DATE_BOX)

    def test_passwordBoxTakesTheKeys(self):
        box = self.box(PASSWORD_BOX)
        self.click(box)
        self.xdotool("type", "--delay", "100", "zhong")
        self.press("space")
        self.wait_for("six characters in the password box",
                      lambda: box.queryText().characterCount == 6)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
