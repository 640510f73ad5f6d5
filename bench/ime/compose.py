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
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.path.join(HERE, "..", "..", "build")
# The end-to-end tests' session, imported without writing its byte code beside it.
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e", "harness"))
sys.dont_write_bytecode = True
import session  # noqa: E402

# The time box and the date box are named by their labels.
PROJECT1_BOXES = {"time": "الوقت", "date": "التاريخ"}
COMPOSED = "中文"
CEILINGS = session.Ceilings()


def wait_for(what, condition, seconds=CEILINGS.wait):
    """Delivers the AT-SPI events that came meanwhile before each look, every 20 ms, so that
    a tick is seen at once."""
    return session.wait_for(what, condition, seconds, before_each_look=session.deliver_events,
                            longest_interval=0.02)


def start_session(processes, root):
    env = session.private_environment(root)
    # IBus and its engine keep their settings in memory, not in dconf.
    env["GSETTINGS_BACKEND"] = "memory"
    session.start(processes, env, CEILINGS)
    log = open(os.path.join(root, "ibus-daemon.log"), "w")
    started = time.monotonic()
    session.start_ibus(processes, env, "libpinyin", CEILINGS, output=log, options=["--verbose"],
                       circumstances=lambda: "its log: " + log.name)
    env["IBUS_ADDRESS"] = subprocess.run(["ibus", "address"], env=env, capture_output=True,
                                         text=True).stdout.strip()
    print("IBus %s with libpinyin ready in %.1f s on %s" % (
        subprocess.run(["ibus", "version"], env=env, capture_output=True,
                       text=True).stdout.strip(), time.monotonic() - started, env["DISPLAY"]))
    global pyatspi
    import pyatspi
    return env


def text_box(application, name):
    return next((item for item in session.descendants(application)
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
    subprocess.run(["xdotool"] + list(arguments), env=env, check=True,
                   timeout=CEILINGS.wait)


def shoot(env, extents, path):
    if path:
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (
            extents.width, extents.height, extents.x, extents.y), path], env=env, check=True,
            timeout=CEILINGS.wait)


def one_try(processes, env, told, kind, programs, shots):
    if kind in PROJECT1_BOXES:
        command, name, clock = [programs["project1"]], PROJECT1_BOXES[kind], "الوقت"
    else:
        command, name, clock = [programs["plain"]], kind, "rewritten"
    program_env = session.program_environment(env, QT_IM_MODULE="ibus")
    output = tempfile.TemporaryFile(mode="w+")
    program = processes.start(command, program_env, stdout=output, stderr=subprocess.STDOUT)
    try:
        application = wait_for("the program in the AT-SPI registry",
                               lambda: session.application_of(program.pid))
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
    processes = session.Processes(CEILINGS)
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
