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
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The session beside the C++ harness, imported without writing its byte code there.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
sys.dont_write_bytecode = True
import session  # noqa: E402

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else None
CEILINGS = session.Ceilings.of_test(sys.argv)

LOGIN_CAPTION = "** Omblen Velmora فلمورا 2009 **"
CONTENT_CAPTION = ("omblen  Velmora  **2008 - 2009**  Dastrin  Korvash  Wilaya Nedrum")
# A label is named by its caption as it is, blanks and all.
LOGIN_TITLE = " برنامج لتوضيح كيفية الفورمات وتنصيب الوينداوز إكس بي  "


# Every process the test started, stopped however the test ends.
PROCESSES = session.Processes(CEILINGS)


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
        env = session.private_environment(os.path.join(cls.folder.name, "home"))
        session.start(cls.processes, env, CEILINGS)
        global pyatspi
        import pyatspi
        cls.env = env

    def setUp(self):
        home = os.path.join(self.folder.name, self.id().rsplit(".", 1)[-1])
        env = session.program_environment(self.env, home)
        self.program = session.Program(self.processes, [PROGRAM], env, home)
        self.addCleanup(self.stop_program)
        self.application = self.wait_for("Project1 in the AT-SPI registry",
                                         lambda: session.application_of(self.program.process.pid),
                                         CEILINGS.start)

    def wait_for(self, what, condition, seconds=CEILINGS.wait):
        return session.wait_for(what, condition, seconds, self.program.circumstances)

    def stop_program(self):
        # SIGTERM ends the program cleanly with 0; a sanitizer's report ends it with 86.
        status, errors = self.program.stop()
        self.assertEqual(status, 0, errors)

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
            shown = [[window.name]
                     + [item.name for item in session.descendants(window) if item.name]
                     for window in self.showing_windows()]
            raise AssertionError("%s; shown instead: %r" % (failure, shown)) from None

    def test_loginWindowAndContentWindow(self):
        login = self.showing_window(LOGIN_CAPTION)
        self.assertEqual(login.getRoleName(), "frame")
        seen = {(item.getRoleName(), item.name) for item in session.descendants(login)
                if showing(item)}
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
        # Each edit box is a line of its design face and 8 pixels high: Narkisim's lines are
        # 19 and 32 pixels at its 19 and 32 pixels.
        for edit, expected in [(box, (192, 360, 121, 27)),
                               (named(login, "text", "الوقت"), (168, 144, 121, 40)),
                               (named(login, "text", "التاريخ"), (456, 144, 145, 40))]:
            self.assertEqual(in_client(edit, window), expected)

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
        seen = {(item.getRoleName(), item.name) for item in session.descendants(content)
                if showing(item)}
        # MS Sans Serif's line is 37 pixels at its 32.
        self.assertEqual(in_client(time_box, place(content)), (688, 200, 153, 45))
        self.assertEqual(in_client(named(content, "text", "التاريخ"), place(content)),
                         (664, 80, 193, 45))
        for expected in [("text", "الوقت"), ("text", "التاريخ"),
                         (LABEL, "الوقت"), (LABEL, "التاريخ"), (LABEL, "من إنجاز"),
                         (LABEL, "قرطاف للبرمجيات"), (LABEL, "** 2008 / 2009 **")]:
            self.assertIn(expected, seen)
        # One picture at a time: the waterfall, or for two seconds in ten the credits.
        pictures = [item.name for item in session.descendants(content)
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
        session.wait_for("the password box focused",
                         lambda: box.getState().contains(pyatspi.STATE_FOCUSED), CEILINGS.wait)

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
            session.wait_for("%d characters in the password box" % count, done, CEILINGS.wait)
        except AssertionError as failure:
            raise AssertionError("%s; it holds %d" % (failure, box.queryText().characterCount))

    @staticmethod
    def pump(seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            session.deliver_events()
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
        session.wait_for("the %s selection" % selection, lambda: self.selection(selection) == text,
                         CEILINGS.wait)

    def selection(self, selection):
        result = subprocess.run(["xclip", "-o", "-selection", selection], env=self.env,
                                capture_output=True, timeout=CEILINGS.wait)
        return result.stdout.decode() if result.returncode == 0 else None

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True,
                       timeout=CEILINGS.wait)


# Qt 6.4 tells static text as a label; a newer bridge may say "static".
LABEL = "label"


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def place(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (extents.x, extents.y, extents.width, extents.height)


def in_client(accessible, window):
    """An item's rectangle from the client area of a window placed at `window`, within the
    4-pixel border and below the 20-pixel title bar."""
    x, y, width, height = place(accessible)
    return (x - window[0] - 4, y - window[1] - 24, width, height)


def named(root, role, name):
    for item in session.descendants(root):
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
