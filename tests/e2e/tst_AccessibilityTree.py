#!/usr/bin/python3
"""What a screen reader finds of Project1 through AT-SPI.

Starts an Xvfb, a private D-Bus session and the AT-SPI bus of its own, then the program
with Qt's accessibility bridge forced on; reads the login window's tree, logs in by the
keyboard and reads the content window's. Every process it starts ends with it, and writes
only to a temporary folder: it gets a home folder and XDG folders there.

Each wait ends as soon as what it waits for is seen; its ceiling grows by WAIT_FACTOR and
by the positive number in PROJECT1_TEST_TIMEOUT_SCALE, as the other end-to-end tests' do.

usage: tst_AccessibilityTree.py PROJECT1 [WAIT_FACTOR]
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
    # The sanitized program is slower in everything: its factor comes as the second argument.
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

LOGIN_CAPTION = "** Omblen Velmora فلمورا 2009 **"
CONTENT_CAPTION = ("omblen  Velmora  **2008 - 2009**  Dastrin  Korvash  Wilaya Nedrum")
# A label is named by its caption as it is, blanks and all.
LOGIN_TITLE = " برنامج لتوضيح كيفية الفورمات وتنصيب الوينداوز إكس بي  "


class Processes:
    """The processes that the test started, each the leader of a process group of its own,
    so that what it starts in turn (the AT-SPI bus's daemon and registry) ends with it."""

    def __init__(self):
        self.started = []

    def start(self, command, env, **options):
        process = subprocess.Popen(command, env=env, start_new_session=True, **options)
        self.started.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(10 * SCALE)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        else:
            # The leader is gone; what it left in its group goes too.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if process.stdout:
            process.stdout.close()

    def stop_all(self):
        for process in reversed(self.started):
            self.stop(process)
        self.started.clear()


def wait_for(what, condition, seconds=WAIT, circumstances=None):
    """Looks at the condition until it holds, at once and then at an interval that grows from
    20 ms to a quarter of a second; fails naming what it waited for, and what circumstances()
    tells, when it doesn't within the ceiling."""
    deadline = time.monotonic() + seconds
    interval = 0.02
    while True:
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
    """The first line that a process writes to `stream`, a pipe, within START."""
    if not select.select([stream], [], [], START)[0]:
        raise AssertionError("%s wrote nothing within %.0f s" % (what, START))
    return stream.readline().strip()


def private_folders(root):
    """A home folder and XDG folders under root, for the processes the test starts: what they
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


def window_list(env):
    """The X server's top-level windows, one a line, as xwininfo names and places them, with
    whether each is mapped."""
    try:
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True,
                              text=True, timeout=WAIT).stdout
    except subprocess.SubprocessError as error:
        return "no window list: %s" % error
    lines = []
    for line in tree.splitlines():
        line = line.strip()
        if not line.startswith("0x"):
            continue
        info = subprocess.run(["xwininfo", "-id", line.split()[0]], env=env,
                              capture_output=True, text=True, timeout=WAIT).stdout
        state = next((item.split(":", 1)[1].strip() for item in info.splitlines()
                      if item.strip().startswith("Map State:")), "?")
        lines.append("  %s, %s" % (line, state))
    return "the windows on %s:\n%s" % (env["DISPLAY"], "\n".join(lines))


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


# Every process the test started, stopped however the test ends.
PROCESSES = Processes()


class AccessibilityTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.processes = PROCESSES
        cls.folder = tempfile.TemporaryDirectory(prefix="Project1-a11y-")
        try:
            cls.start_session()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.processes.stop_all()
        cls.folder.cleanup()

    @classmethod
    def start_session(cls):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "DISPLAY", "WAYLAND"))}
        env.update(private_folders(os.path.join(cls.folder.name, "home")))
        read_end, write_end = os.pipe()
        # Without autorepeat (-r): on a busy machine a typed key could stay down long enough.
        cls.processes.start(["Xvfb", "-displayfd", str(write_end), "-noreset", "-r", "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"], env,
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = read_line(numbers, "Xvfb")
        if not display:
            raise AssertionError("Xvfb did not start")
        env["DISPLAY"] = ":" + display

        bus = cls.processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                  env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, "dbus-daemon")
        cls.processes.start([BUS_LAUNCHER, "--launch-immediately"], env,
                            stderr=subprocess.DEVNULL)

        # pyatspi finds the AT-SPI bus through the session bus at its first use; it keeps to
        # the test's folders too.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_CACHE_HOME",
                    "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            os.environ[key] = env[key]
        global pyatspi, GLib
        import pyatspi
        from gi.repository import GLib
        cls.env = env

    def setUp(self):
        home = os.path.join(self.folder.name, self.id().rsplit(".", 1)[-1])
        for folder in ("config", "config-dirs"):
            os.makedirs(os.path.join(home, folder))
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", LC_ALL="de_DE.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CONFIG_DIRS=os.path.join(home, "config-dirs"))
        # Into a file, which never fills up as a pipe could while a long report is written.
        self.report = open(os.path.join(home, "stderr"), "w+")
        self.addCleanup(self.report.close)
        self.program = self.processes.start([PROGRAM], env, stderr=self.report)
        self.addCleanup(self.stop_program)
        self.application = self.wait_for("Project1 in the AT-SPI registry",
                                         self.find_application, START)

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
        self.processes.started.remove(self.program)
        self.report.seek(0)
        self.assertEqual(self.program.returncode, 0, self.report.read())

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == self.program.pid:
                return application
        return None

    def showing_windows(self):
        windows = (self.application.getChildAtIndex(index)
                   for index in range(self.application.childCount))
        return [window for window in windows if window is not None and showing(window)]

    def showing_window(self, name):
        def find():
            return next((window for window in self.showing_windows() if window.name == name),
                        None)
        try:
            return self.wait_for("the window " + repr(name), find)
        except AssertionError as failure:
            # What shows instead, the wrong-password message say, tells what went wrong.
            shown = [[window.name] + [item.name for item in descendants(window) if item.name]
                     for window in self.showing_windows()]
            raise AssertionError("%s; shown instead: %r" % (failure, shown)) from None

    def test_loginWindowAndContentWindow(self):
        login = self.showing_window(LOGIN_CAPTION)
        self.assertEqual(login.getRoleName(), "frame")
        seen = {(item.getRoleName(), item.name) for item in descendants(login) if showing(item)}
        for expected in [("password text", "type the paswoord here"),
                         ("text", "الوقت"),
                         ("text", "التاريخ"),
                         ("push button", "ENTER"),
                         ("push button", "EXIT"),
                         (LABEL, "type the paswoord here"),
                         (LABEL, LOGIN_TITLE),
                         (LABEL, "Email:omblen@example.com"),
                         (LABEL, "الوقت"),
                         (LABEL, "التاريخ"),
                         ("image", "A grinning blue skeleton in glasses typing at a computer"),
                         ("image", "A skull and crossbones in a red bandana")]:
            self.assertIn(expected, seen)

        # A review cursor goes by the rectangles on the screen: the prompt's is where the
        # window shows it, at (136, 320) on the client area, below the 4-pixel border and
        # the 20-pixel title bar; the skull picture's is its picture's 90 x 92.
        window = place(login)
        prompt = place(named(login, LABEL, "type the paswoord here"))
        self.assertEqual((prompt[0] - window[0], prompt[1] - window[1]), (4 + 136, 24 + 320))
        skull = place(named(login, "image", "A skull and crossbones in a red bandana"))
        self.assertEqual(skull, (window[0] + 4 + 184, window[1] + 24 + 192, 90, 92))
        box = named(login, "password text", "type the paswoord here")

        # The password box has the focus from the start, and ENTER is next in tab order.
        self.wait_for("the password box focused",
                      lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
        # No window manager gives the window the keyboard; a click in the box does.
        x, y, width, height = place(box)
        self.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
        self.xdotool("type", "--delay", "20", "0123456789")
        self.wait_for("ten characters in the password box",
                      lambda: box.queryText().characterCount == 10)
        # A screen reader counts the characters, but never reads them out.
        self.assertNotIn("0123456789", box.queryText().getText(0, -1))
        self.xdotool("key", "Tab")
        enter = named(login, "push button", "ENTER")
        self.wait_for("ENTER focused", lambda: enter.getState().contains(pyatspi.STATE_FOCUSED))
        self.xdotool("key", "space")

        content = self.showing_window(CONTENT_CAPTION)
        self.wait_for("the login window hidden", lambda: not showing(login))
        # The clock boxes are filled by the first tick, a second after the window shows.
        time_box = named(content, "text", "الوقت")
        self.wait_for("the time in its box", lambda: time_box.queryText().characterCount == 8)
        seen = {(item.getRoleName(), item.name) for item in descendants(content) if showing(item)}
        for expected in [("text", "الوقت"), ("text", "التاريخ"),
                         (LABEL, "الوقت"), (LABEL, "التاريخ"), (LABEL, "من إنجاز"),
                         (LABEL, "قرطاف للبرمجيات"), (LABEL, "** 2008 / 2009 **")]:
            self.assertIn(expected, seen)
        # One picture at a time: the waterfall, or for two seconds in ten the credits.
        pictures = [item.name for item in descendants(content)
                    if item.getRoleName() == "image" and showing(item)]
        self.assertEqual(len(pictures), 1, pictures)
        self.assertIn(pictures[0], [
            "A waterfall in a green forest, with Arabic calligraphy over it",
            "Credits: the author's name and portrait, the skeleton at the computer and the "
            "Algerian flag"])

    def test_passwordBoxTellsNoCharacter(self):
        """Every event that the program sends while a password is typed, pasted and edited in
        every way carries the mask at most, never a character of it; and the password is never
        the primary selection or the clipboard."""
        login = self.showing_window(LOGIN_CAPTION)
        box = named(login, "password text", "type the paswoord here")
        # Letters that no other text of the program holds, in either window or any month's
        # name, so that every event of the program counts. Those typed are on the keyboard:
        # xdotool types any other on a key that it maps for the moment, and the program may
        # read the key before it learns the new map.
        typed, pasted, middle = "jqzQZ", "λж😀\nΩ", "ф😀"
        secret = set(typed + pasted + middle) - {"\n"}
        self.set_selection("clipboard", pasted)
        self.set_selection("primary", middle)
        x, y, width, height = place(box)
        self.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
        wait_for("the password box focused",
                 lambda: box.getState().contains(pyatspi.STATE_FOCUSED))

        told = []
        def listener(event):
            told.append((event.type, event.any_data, event.source))
        names = ["object:", "focus:", "window:", "document:"]
        pyatspi.Registry.registerEventListener(listener, *names)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, *names)

        self.xdotool("type", "--delay", "50", typed)
        self.wait_for_count(box, 5, told)
        for keys, count in [("Left", 5), ("BackSpace", 4), ("Delete", 3), ("shift+Left", 3),
                            ("ctrl+v", 5), ("Home", 5), ("ctrl+k", 0)]:
            self.xdotool("key", keys)
            self.wait_for_count(box, count, told)
        self.xdotool("type", "--delay", "50", typed)
        self.wait_for_count(box, 5, told)
        self.xdotool("key", "ctrl+u")
        self.wait_for_count(box, 0, told)
        self.xdotool("type", "--delay", "50", typed)
        self.wait_for_count(box, 5, told)
        self.xdotool("click", "2")
        self.wait_for_count(box, 7, told)
        self.xdotool("key", "ctrl+z")
        self.wait_for_count(box, 0, told)
        self.xdotool("type", "--delay", "50", typed)
        self.wait_for_count(box, 5, told)
        # Selected by the keys and by a double click, and copied, it goes nowhere.
        self.xdotool("key", "ctrl+a", "ctrl+c", "ctrl+Insert")
        self.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        # A key typed over the whole text selected shows that the program has handled all of
        # the above, in order.
        self.xdotool("type", "--delay", "50", typed[:4])
        self.wait_for_count(box, 4, told)
        self.assertEqual(self.selection("primary"), middle)
        self.assertEqual(self.selection("clipboard"), pasted)

        inserted = [data for kind, data, source in told
                    if kind == "object:text-changed:insert" and source == box]
        self.assertTrue(inserted and all(set(text) == {"#"} for text in inserted), inserted)
        carried = [(kind, text) for kind, data, source in told
                   for text in self.texts(data, source) if secret & set(text)]
        self.assertEqual(carried, [])
        self.assertEqual(box.queryText().getText(0, -1), "####")
        # Nothing can write into it but its keys.
        self.assertNotIn("EditableText", pyatspi.listInterfaces(box))

    def wait_for_count(self, box, count, told):
        """Waits, the events flowing in, until the box holds `count` characters."""
        def done():
            self.pump(0.05)
            return box.queryText().characterCount == count
        try:
            wait_for("%d characters in the password box" % count, done)
        except AssertionError as failure:
            raise AssertionError("%s; it holds %d" % (failure, box.queryText().characterCount))

    @staticmethod
    def pump(seconds):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    @staticmethod
    def texts(data, source):
        """The texts that an event tells: its data, and its source's name and description."""
        found = [data] if isinstance(data, str) else []
        try:
            found += [source.name, source.description]
        except Exception:  # A source gone by now tells nothing more.
            pass
        return found

    def set_selection(self, selection, text):
        """Makes a process of the test own an X selection, until the test ends or a client
        takes it over."""
        owner = self.processes.start(["xclip", "-quiet", "-selection", selection], self.env,
                                     stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_for("the %s selection" % selection, lambda: self.selection(selection) == text)

    def selection(self, selection):
        result = subprocess.run(["xclip", "-o", "-selection", selection], env=self.env,
                                capture_output=True, timeout=WAIT)
        return result.stdout.decode() if result.returncode == 0 else None

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True, timeout=WAIT)


# Qt 6.4 tells static text as a label; a newer bridge may say "static".
LABEL = "label"


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def place(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (extents.x, extents.y, extents.width, extents.height)


def named(root, role, name):
    for item in descendants(root):
        if item.getRoleName() == role and item.name == name:
            return item
    raise AssertionError("no %s named %r" % (role, name))


def interrupted(signum, frame):
    raise KeyboardInterrupt


if __name__ == "__main__":
    if PROGRAM is None:
        sys.exit(__doc__)
    # Stopped from outside (CTest's timeout, a terminal's hang-up), it still cleans up.
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, interrupted)
    try:
        result = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False).result
    finally:
        PROCESSES.stop_all()
    sys.exit(not result.wasSuccessful())
