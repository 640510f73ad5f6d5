#!/usr/bin/python3
"""What an input method that composes leaves in Project1's clock boxes, beside Qt's own boxes.

Starts an Xvfb, a D-Bus session, the AT-SPI bus and ibus-daemon of its own, with a home folder
and XDG folders in a temporary folder, and sets IBus's pinyin engine (ibus-libpinyin). Then,
for each box, a number of times: starts the program that holds it with QT_IM_MODULE=ibus,
clicks into the box, types "zhong", waits until the clock has ticked, types "wen", waits for
another tick and presses Space, which picks the first candidate, 中文. What the box was told
through AT-SPI from the first key until two ticks after Space, and whether 中文 reached it,
is printed for every try, with a line for each box at the end.

The boxes: Project1's time box (rewritten every second) and date box (rewritten only when it
differs from the date), Qt's plain QLineEdit that nothing writes and a QLineEdit that gets the
time every second with setText, both in ime-plain-boxes.

With --shots FOLDER, each try leaves there a picture of the box after each tick that it
waited for and after Space: BOX-TRY-1.png (composing "zhong"), -2 ("zhongwen"), -3 (picked).

usage: compose.py [--tries N] [--boxes time,date,plain,rewritten] [--program PATH]
                  [--plain-boxes PATH] [--shots FOLDER]
"""

import argparse
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.path.join(HERE, "..", "..", "build")
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The time box and the date box are named by their labels.
PROJECT1_BOXES = {"time": "الوقت", "date": "التاريخ"}
COMPOSED = "中文"
WAIT = 20


class Processes:
    """Every process started, each the leader of a process group that goes with it."""

    def __init__(self):
        self.started = []

    def start(self, command, env, **options):
        process = subprocess.Popen(command, env=env, start_new_session=True, **options)
        self.started.append(process)
        return process

    def stop(self, process):
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(10)
        except ProcessLookupError:
            pass
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
        self.started.remove(process)

    def stop_all(self):
        for process in reversed(list(self.started)):
            self.stop(process)


def read_line(stream, what):
    if not select.select([stream], [], [], WAIT)[0]:
        sys.exit("%s wrote nothing within %d s" % (what, WAIT))
    return stream.readline().strip()


def pump():
    """Delivers the AT-SPI events that came meanwhile."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, condition, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = condition()
        except Exception:  # The tree changes while it is read.
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError("no %s within %d s" % (what, seconds))
        time.sleep(0.02)


def start_session(processes, root):
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "DISPLAY", "WAYLAND",
                                  "IBUS_", "GTK_IM", "XMODIFIERS"))}
    folders = {"HOME": root,
               "XDG_CACHE_HOME": os.path.join(root, ".cache"),
               "XDG_CONFIG_HOME": os.path.join(root, ".config"),
               "XDG_DATA_HOME": os.path.join(root, ".local", "share"),
               "XDG_RUNTIME_DIR": os.path.join(root, "runtime")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700, exist_ok=True)
    env.update(folders)
    # IBus and its engine keep their settings in memory, not in dconf.
    env["GSETTINGS_BACKEND"] = "memory"
    read_end, write_end = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write_end), "-noreset", "-r", "-screen", "0",
                     "1280x1024x24", "-nolisten", "tcp"], env, pass_fds=[write_end],
                    stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        env["DISPLAY"] = ":" + read_line(numbers, "Xvfb")
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, "dbus-daemon")
    processes.start([BUS_LAUNCHER, "--launch-immediately"], env, stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
    log = open(os.path.join(root, "ibus-daemon.log"), "w")
    processes.start(["ibus-daemon", "--panel=disable", "--emoji-extension=disable", "--verbose"],
                    env, stdout=log, stderr=subprocess.STDOUT)

    def engine_set():
        # Its exit code is 1 even when it sets the engine: what counts is the engine it tells.
        subprocess.run(["ibus", "engine", "libpinyin"], env=env, capture_output=True,
                       timeout=WAIT)
        shown = subprocess.run(["ibus", "engine"], env=env, capture_output=True, text=True,
                               timeout=WAIT).stdout.strip()
        return shown == "libpinyin"

    started = time.monotonic()
    deadline = started + WAIT
    while not engine_set():
        if time.monotonic() > deadline:
            sys.exit("IBus did not take the engine libpinyin; its log: " + log.name)
        time.sleep(0.1)
    env["IBUS_ADDRESS"] = subprocess.run(["ibus", "address"], env=env, capture_output=True,
                                         text=True).stdout.strip()
    print("IBus %s with libpinyin ready in %.1f s on %s" % (
        subprocess.run(["ibus", "version"], env=env, capture_output=True,
                       text=True).stdout.strip(), time.monotonic() - started, env["DISPLAY"]))
    for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_CACHE_HOME",
                "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
        os.environ[key] = env[key]
    global pyatspi, GLib
    import pyatspi
    from gi.repository import GLib
    return env


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def text_box(application, name):
    return next((item for item in descendants(application)
                 if item.getRoleName() == "text" and item.name == name), None)


class Told:
    """The texts that AT-SPI reports inserted into the boxes, in order, with their times."""

    def __init__(self):
        self.inserted = []
        pyatspi.Registry.registerEventListener(self.changed, "object:text-changed:insert")

    def changed(self, event):
        try:
            name = event.source.name
        except Exception:
            name = "?"
        self.inserted.append((time.monotonic(), name, str(event.any_data)))

    def since(self, moment, name):
        return [text for at, source, text in self.inserted if at >= moment and source == name]


def ticks_since(told, moment, clock):
    return len(told.since(moment, clock))


def xdotool(env, *arguments):
    subprocess.run(["xdotool"] + list(arguments), env=env, check=True, timeout=WAIT)


def shoot(env, extents, path):
    if path:
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (
            extents.width, extents.height, extents.x, extents.y), path], env=env, check=True,
            timeout=WAIT)


def one_try(processes, env, told, kind, programs, shots):
    if kind in PROJECT1_BOXES:
        command, name, clock = [programs["project1"]], PROJECT1_BOXES[kind], "الوقت"
    else:
        command, name, clock = [programs["plain"]], kind, "rewritten"
    program_env = dict(env, QT_IM_MODULE="ibus", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb", LC_ALL="de_DE.UTF-8")
    output = tempfile.TemporaryFile(mode="w+")
    program = processes.start(command, program_env, stdout=output, stderr=subprocess.STDOUT)
    try:
        application = wait_for("the program in the AT-SPI registry",
                               lambda: application_of(program.pid))
        box = wait_for("the box " + name, lambda: text_box(application, name))
        wait_for("the clock's first tick", lambda: text_box(application, clock)
                 .queryText().characterCount > 0)
        extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool(env, "mousemove", str(extents.x + extents.width - 4),
                str(extents.y + extents.height // 2), "click", "1")
        wait_for("the box focused", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
        start = time.monotonic()
        xdotool(env, "type", "--delay", "100", "zhong")
        typed = time.monotonic()
        wait_for("a tick", lambda: ticks_since(told, typed, clock) > 0, 5)
        shoot(env, extents, shots and shots + "-1.png")
        xdotool(env, "type", "--delay", "100", "wen")
        typed = time.monotonic()
        wait_for("a tick", lambda: ticks_since(told, typed, clock) > 0, 5)
        shoot(env, extents, shots and shots + "-2.png")
        xdotool(env, "key", "space")
        pressed = time.monotonic()
        shoot(env, extents, shots and shots + "-3.png")
        wait_for("two ticks", lambda: ticks_since(told, pressed, clock) > 1, 5)
        inserted = told.since(start, name)
        after = told.since(pressed, name)
        took = any(COMPOSED in text for text in after)
        return took, inserted
    finally:
        processes.stop(program)
        output.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--tries", type=int, default=5)
    parser.add_argument("--boxes", default="time,date,plain,rewritten")
    parser.add_argument("--program", default=os.path.join(BUILD, "app", "Project1"))
    parser.add_argument("--plain-boxes",
                        default=os.path.join(BUILD, "bench", "ime", "ime-plain-boxes"))
    parser.add_argument("--shots")
    arguments = parser.parse_args()
    if arguments.shots:
        os.makedirs(arguments.shots, exist_ok=True)
    programs = {"project1": os.path.abspath(arguments.program),
                "plain": os.path.abspath(arguments.plain_boxes)}
    processes = Processes()
    folder = tempfile.TemporaryDirectory(prefix="Project1-ime-")
    try:
        env = start_session(processes, os.path.join(folder.name, "home"))
        told = Told()
        results = {}
        for kind in arguments.boxes.split(","):
            for index in range(arguments.tries):
                shots = arguments.shots and os.path.join(arguments.shots,
                                                         "%s-%d" % (kind, index + 1))
                took, inserted = one_try(processes, env, told, kind, programs, shots)
                results.setdefault(kind, []).append(took)
                print("%-9s try %d: %s; inserted: %s" % (
                    kind, index + 1, "took " + COMPOSED if took else "no " + COMPOSED,
                    " | ".join(repr(text) for text in inserted)))
        print()
        for kind, tries in results.items():
            print("%-9s %d of %d tries took %s" % (kind, sum(tries), len(tries), COMPOSED))
    finally:
        processes.stop_all()
        # An engine that IBus started may still be writing its user data there.
        for _ in range(50):
            try:
                folder.cleanup()
                break
            except OSError:
                time.sleep(0.1)


if __name__ == "__main__":
    main()
