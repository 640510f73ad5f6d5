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
ENGINE = "libpinyin"
# The boxes are named by their labels.
TIME_BOX = "الوقت"
DATE_BOX = "التاريخ"
PASSWORD_BOX = "type the paswoord here"
COMPOSED = "中文"


class InputMethod(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.processes = session.Processes(CEILINGS)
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
        deadline = time.monotonic() + CEILINGS.wait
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
        env = session.private_environment(os.path.join(cls.folder.name, "home"))
        # IBus and its engine keep their settings in memory rather than in dconf's files.
        env["GSETTINGS_BACKEND"] = "memory"
        session.start(cls.processes, env, CEILINGS)
        session.start_ibus(cls.processes, env, ENGINE, CEILINGS)
        global pyatspi
        import pyatspi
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
        env = session.program_environment(self.env, home, QT_IM_MODULE="ibus")
        # Let go once the program has ended, as cleanups go last in first.
        self.held = []
        self.addCleanup(self.let_go)
        self.program = session.Program(self.processes, [PROGRAM], env, home)
        self.addCleanup(self.stop_program)
        self.application = self.wait_for("Project1 in the AT-SPI registry",
                                         lambda: session.application_of(self.program.process.pid),
                                         CEILINGS.start)
        # The first tick writes the date box too; from then on, only a new date would.
        self.wait_for("the time in its box",
                      lambda: self.box(TIME_BOX).queryText().characterCount > 0)

    def wait_for(self, what, condition, seconds=CEILINGS.wait):
        """Delivers the AT-SPI events that came meanwhile before each look, which the
        listener counts."""
        return session.wait_for(what, condition, seconds, self.program.circumstances,
                                session.deliver_events)

    def stop_program(self):
        # SIGTERM ends the program cleanly with 0; a sanitizer's report ends it with 86.
        status, errors = self.program.stop()
        self.assertEqual(status, 0, errors)

    def box(self, name):
        def find():
            return next((item for item in session.descendants(self.application)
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
        subprocess.run(["xdotool"] + list(arguments), env=self.env, check=True,
                       timeout=CEILINGS.wait)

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
