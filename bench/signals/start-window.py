#!/usr/bin/env python3
"""How soon after its start a signal ends the program with exit code 0 rather than killing it.

    bench/signals/start-window.py [--runs N] [--delays MS,MS,...] [--strace] [PROGRAM]

Starts PROGRAM (build/app/Project1) N times (20) for each delay after its start (0, 1, 2, 5,
10, 20, 50 and 100 ms), sends SIGTERM, SIGINT and SIGHUP in turn at that delay, and counts
how each start ended: exit code 0, killed by the signal, or anything else. The program gets a
display that takes its connection and never answers, so that it waits there for the signal
once it gets so far, and a home and settings folders of its own. The delay counts from the moment the
program's exec succeeded; on a busy machine its start takes longer, and the window with it.

With --strace it runs the program N times under `strace -f -ttt` instead, and prints the
median time from its exec to its first handler of SIGTERM and to its connection to the
display; strace slows every system call, so these are longer than without it.
"""
import argparse
import os
import re
import statistics
import signal
import socket
import subprocess
import sys
import tempfile
import time

SIGNALS = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP]


def silent_display():
    """A listening X display socket that never answers, and its name."""
    os.makedirs("/tmp/.X11-unix", exist_ok=True)
    for number in range(600, 700):
        path = f"/tmp/.X11-unix/X{number}"
        if os.path.exists(path) or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind(path)
        server.listen(512)
        return server, path, f":{number}"
    sys.exit("no free display number")


def one_start(program, environment, delay, sig):
    child = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    if delay:
        time.sleep(delay / 1000)
    child.send_signal(sig)
    try:
        code = child.wait(timeout=30)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()
        return "still running"
    if code == 0:
        return "exit 0"
    if code < 0:
        return "killed"
    return f"exit {code}"


def traced_start(program, environment, trace):
    """Milliseconds from the exec to SIGTERM's handler and to the display's connection."""
    # timeout ends the program with SIGTERM once it waits at the display.
    subprocess.run(["strace", "-f", "-ttt", "-e", "trace=execve,rt_sigaction,connect", "-o",
                    trace, "timeout", "3", program], env=environment,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    times = {}
    program_pid = None
    with open(trace) as lines:
        for line in lines:
            pid, at, call = line.split(None, 2)
            if call.startswith(f'execve("{program}"') and call.rstrip().endswith("= 0"):
                program_pid = pid
                times["exec"] = float(at)
            elif pid != program_pid:
                continue  # timeout's own, or the program's other threads
            elif re.match(r"rt_sigaction\(SIGTERM, \{sa_handler=0x", call):
                times.setdefault("handler", float(at))
            elif call.startswith("connect(") and "X11-unix" in call:
                times.setdefault("display", float(at))
    return ((times["handler"] - times["exec"]) * 1000, (times["display"] - times["exec"]) * 1000)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--delays", default="0,1,2,5,10,20,50,100")
    parser.add_argument("--strace", action="store_true")
    parser.add_argument("program", nargs="?",
                        default=os.path.join(os.path.dirname(__file__), "../../build/app/Project1"))
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    # A stop by SIGTERM or Ctrl+C still takes the display socket away.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    server, path, display = silent_display()
    try:
        with tempfile.TemporaryDirectory() as config:
            # A home of its own too, so that fontconfig's caches are not written to the user's.
            environment = dict(os.environ, DISPLAY=display, HOME=config,
                               XDG_CACHE_HOME=os.path.join(config, "cache"),
                               XDG_CONFIG_HOME=config,
                               XDG_CONFIG_DIRS=os.path.join(config, "xdg"))
            for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
                environment.pop(name, None)
            if arguments.strace:
                starts = [traced_start(program, environment, os.path.join(config, "trace"))
                          for _ in range(arguments.runs)]
                print(f"median of {arguments.runs} traced starts: the handler "
                      f"{statistics.median(s[0] for s in starts):.1f} ms after the exec, "
                      f"the display's connection {statistics.median(s[1] for s in starts):.1f} ms")
                return
            print(f"{'delay':>8}  {'exit 0':>7}  {'killed':>7}  other")
            for delay in [float(d) for d in arguments.delays.split(",")]:
                outcomes = {}
                for run in range(arguments.runs):
                    outcome = one_start(program, environment, delay,
                                        SIGNALS[run % len(SIGNALS)])
                    outcomes[outcome] = outcomes.get(outcome, 0) + 1
                other = ", ".join(f"{count} {outcome}" for outcome, count in outcomes.items()
                                  if outcome not in ("exit 0", "killed"))
                print(f"{delay:>6g} ms  {outcomes.get('exit 0', 0):>7}  "
                      f"{outcomes.get('killed', 0):>7}  {other}", flush=True)
    finally:
        server.close()
        os.unlink(path)


if __name__ == "__main__":
    main()
