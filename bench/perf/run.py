#!/usr/bin/python3
"""Start-up, idle and memory cost of Project1 against a floor Qt program, in one run.

Each round runs every program side by side, one to an Xvfb of its own (several X servers at
once keep the wall time down), and the table shows medians with their spread and the ratio
to the floor in the same run, since the machine is shared and absolute times drift. Counts
that do not drift with the load come first: callgrind's instructions, the scheduler's
context switches and the resident memory. Not a test: nothing here passes or fails, and
CTest does not run it.
"""
import argparse
import json
import os
import re
import signal
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PICTURES = os.path.join(ROOT, 'resources', 'pictures')
PASSWORD = '0123456789'
# Screen points of the login window's parts: its client area starts at (89, 138).
PASSWORD_BOX = (89 + 192 + 60, 138 + 360 + 13)
ENTER_BUTTON = (89 + 264 + 40, 138 + 400 + 16)
# The first frame ends when Qt's repaint manager has flushed it to the window.
FIRST_FRAME = 'QWidgetRepaintManager::paintAndFlush*'
PASTE_BYTES = 10 * 1000 * 1000
MIB = 1024


def Run(argv, env, **kwargs):
    return subprocess.run(argv, env=env, check=False, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True, **kwargs).stdout


def Tasks(pid):
    try:
        return os.listdir(f'/proc/{pid}/task')
    except OSError:
        return []


def Status(pid, tid, key):
    try:
        with open(f'/proc/{pid}/task/{tid}/status') as f:
            for line in f:
                if line.startswith(key + ':'):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def CpuSeconds(pid):
    """CPU seconds of every thread, from schedstat's nanoseconds (clock ticks are too coarse
    for a few seconds' idling)."""
    run = 0
    for task in Tasks(pid):
        try:
            with open(f'/proc/{pid}/task/{task}/schedstat') as f:
                run += int(f.read().split()[0])
        except OSError:
            pass
    return run / 1e9


def WakeUps(pid):
    """Voluntary context switches, each one sleep and so one wake-up: the main thread's (its
    TID is the PID) and every thread's. Involuntary ones count the machine's load instead."""
    main = Status(pid, pid, 'voluntary_ctxt_switches')
    every = sum(Status(pid, task, 'voluntary_ctxt_switches') for task in Tasks(pid))
    return main, every


def ResidentKb(pid, key='VmRSS'):
    return Status(pid, pid, key) or float('nan')


def Totals(path):
    """Instructions in one callgrind dump, from its totals line at the end (the summary line
    of the header can be 0), so None while the dump is still being written."""
    found = {}
    with open(path) as f:
        for line in f:
            if line.startswith('totals:') or line.startswith('summary:'):
                found[line.split(':')[0]] = int(line.split()[1])
    return found.get('totals') or found.get('summary') or None


def WaitFor(condition, ceiling, step=0.1):
    deadline = time.monotonic() + ceiling
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(step)
    return condition()


class Lane:
    """One Xvfb with openbox and a private home for the programs run on it."""

    def __init__(self, args, scratch, index):
        self.args = args
        self.scratch = os.path.join(scratch, f'lane{index}')
        self.xwatch = os.path.join(args.build, 'bench', 'perf', 'bench-xwatch')
        folders = {key: os.path.join(self.scratch, name) for key, name in (
            ('HOME', 'home'), ('XDG_CONFIG_HOME', 'config'), ('XDG_CONFIG_DIRS', 'system-config'),
            ('XDG_CACHE_HOME', 'cache'), ('XDG_DATA_HOME', 'data'), ('XDG_RUNTIME_DIR', 'runtime'))}
        for path in folders.values():
            os.makedirs(path, mode=0o700)
        self.display, self.server = StartServer()
        self.env = dict(os.environ)
        self.env.update(folders)
        self.env.update(DISPLAY=f':{self.display}', LC_ALL='de_DE.UTF-8', QT_QPA_PLATFORM='xcb',
                        DBUS_SESSION_BUS_ADDRESS='disabled:')
        # A window manager, for minimizing; openbox still finds its own system-wide settings.
        wm_env = dict(self.env, XDG_CONFIG_HOME=os.path.join(self.scratch, 'openbox'))
        wm_env.pop('XDG_CONFIG_DIRS')
        self.wm = subprocess.Popen(['openbox'], env=wm_env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        self.dumps = 0

    def Close(self):
        for process in (self.wm, self.server):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def Launch(self, argv):
        log = os.path.join(self.scratch, 'program.log')
        out = Run([self.xwatch, 'launch', log] + argv, self.env, timeout=400)
        match = re.search(r'pid (\d+) frame_ms (\S+)(?: window (\S+))?', out)
        if not match:
            raise RuntimeError(f'bench-xwatch launch failed: {out!r}')
        return int(match.group(1)), float(match.group(2)), match.group(3)

    def Stop(self, pid, sig=signal.SIGTERM):
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return
        gone = lambda: not os.path.exists(f'/proc/{pid}') or open(
            f'/proc/{pid}/stat').read().rsplit(')', 1)[1].split()[0] == 'Z'
        if not WaitFor(gone, 20, 0.05):
            os.kill(pid, signal.SIGKILL)
        try:
            os.waitpid(pid, os.WNOHANG)
        except ChildProcessError:
            pass

    def Tool(self, *argv):
        return Run(['xdotool'] + list(argv), self.env, timeout=60)

    def ClickFrame(self, point, pid):
        out = Run([self.xwatch, 'click', str(point[0]), str(point[1]), str(pid)], self.env,
                  timeout=400)
        match = re.search(r'frame_ms (\S+)(?: window (\S+))?', out)
        return (float(match.group(1)), match.group(2)) if match else (float('nan'), None)

    def TypePassword(self, text):
        self.Tool('mousemove', '--sync', *map(str, PASSWORD_BOX), 'click', '1')
        self.Tool('key', '--clearmodifiers', 'ctrl+a')
        if text:
            self.Tool('type', '--clearmodifiers', text)

    def Visible(self, program):
        return self.Tool('search', '--onlyvisible', '--name', program.title).split()

    def Idle(self, pid, seconds):
        """One idle stretch: the program's CPU and wake-ups, the X server's CPU and what the
        program drew, all over the same seconds and per second."""
        cpu0, (main0, every0) = CpuSeconds(pid), WakeUps(pid)
        server0 = CpuSeconds(self.server.pid)
        start = time.monotonic()
        out = Run([self.xwatch, 'damage', str(seconds), str(pid)], self.env, timeout=seconds + 60)
        elapsed = time.monotonic() - start
        cpu1, (main1, every1) = CpuSeconds(pid), WakeUps(pid)
        server1 = CpuSeconds(self.server.pid)
        match = re.search(r'pixels (\d+) rectangles (\d+)', out)
        return {
            'cpu_ms': (cpu1 - cpu0) * 1e3 / elapsed,
            'main_wakeups': (main1 - main0) / elapsed,
            'all_wakeups': (every1 - every0) / elapsed,
            'server_ms': (server1 - server0) * 1e3 / elapsed,
            'pixels': int(match.group(1)) / elapsed if match else float('nan'),
        }

    def Callgrind(self, pid, out, seconds):
        """Instructions per second over one stretch, counted only while it lasts."""
        ctl = lambda *a: Run(['callgrind_control'] + list(a) + [str(pid)], self.env, timeout=120)
        ctl('-i', 'on')
        start = time.monotonic()
        time.sleep(seconds)
        ctl('-i', 'off')
        elapsed = time.monotonic() - start
        ctl('-d')
        self.dumps += 1
        path = f'{out}.{self.dumps}'
        total = WaitFor(lambda: os.path.exists(path) and Totals(path), 60)
        return path, (total / elapsed if total else float('nan'))


def StartServer():
    """An Xvfb on the first free display from :300; a display taken meanwhile is skipped."""
    for number in range(300, 1000):
        if os.path.exists(f'/tmp/.X{number}-lock') or os.path.exists(f'/tmp/.X11-unix/X{number}'):
            continue
        server = subprocess.Popen(
            ['Xvfb', f':{number}', '-nolisten', 'tcp', '-noreset', '-screen', '0', '1280x1024x24'],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        up = WaitFor(lambda: server.poll() is not None or os.path.exists(
            f'/tmp/.X11-unix/X{number}'), 20, 0.05)
        if up and server.poll() is None:
            time.sleep(0.3)
            return number, server
        server.kill()
        server.wait()
    sys.exit('no free X display from :300 on')


class Program:
    def __init__(self, name, argv, login):
        self.name, self.argv, self.login = name, argv, login
        self.title = '^Project1$' if login else '^Floor$'
        self.values = {}
        self.lock = threading.Lock()

    def Add(self, key, round_index, value):
        with self.lock:
            self.values.setdefault(key, {})[round_index] = value

    def Values(self, key):
        return [v for v in self.values.get(key, {}).values() if v == v]

    def Median(self, key):
        values = self.Values(key)
        return statistics.median(values) if values else float('nan')


def StartRound(lane, program, index, args):
    """Timed start to the first frame, memory; for Project1 also the wrong and the right
    password."""
    pid, frame, _ = lane.Launch(program.argv)
    program.Add('frame_ms', index, frame)
    time.sleep(1.5)
    program.Add('rss_login', index, ResidentKb(pid))
    if program.login:
        lane.TypePassword('falsch')
        wrong, _ = lane.ClickFrame(ENTER_BUTTON, pid)
        program.Add('wrong_ms', index, wrong)
        time.sleep(0.3)
        lane.Tool('key', 'Return')
        WaitFor(lambda: len(lane.Visible(program)) <= 1, 5)
        lane.TypePassword(PASSWORD)
        enter, _ = lane.ClickFrame(ENTER_BUTTON, pid)
        program.Add('enter_ms', index, enter)
        time.sleep(1.5)
    program.Add('rss_content', index, ResidentKb(pid))
    lane.Stop(pid)


def Stretches(lane, program, pid, window, measure, settle):
    """The login window, the content window (Project1's) and minimized, one after another,
    each once it has settled."""
    measure('login')
    if program.login:
        lane.TypePassword(PASSWORD)
        _, window = lane.ClickFrame(ENTER_BUTTON, pid)
        time.sleep(settle)
        measure('content')
    if window:
        lane.Tool('windowminimize', '--sync', window)
    time.sleep(settle)
    program.Add('minimized_visible', 0, len(lane.Visible(program)))
    measure('minimized')


def IdleRound(lane, program, index, args):
    pid, _, window = lane.Launch(program.argv)
    time.sleep(2)

    def Measure(place):
        for key, value in lane.Idle(pid, args.seconds).items():
            program.Add(f'{place}_{key}', index, value)

    Stretches(lane, program, pid, window, Measure, 2)
    lane.Stop(pid)


def CallgrindIdleRound(lane, program, index, args):
    out = os.path.join(lane.scratch, f'idle.{program.name}.{index}')
    argv = ['valgrind', '--tool=callgrind', '--instr-atstart=no',
            f'--callgrind-out-file={out}'] + program.argv
    lane.dumps = 0
    pid, _, window = lane.Launch(argv)
    # Ten times slower under valgrind, so longer to settle.
    time.sleep(6)

    def Measure(place):
        path, value = lane.Callgrind(pid, out, args.seconds)
        program.Add(f'{place}_instructions', index, value)
        if args.profiles and index == 0 and program.name in ('Project1', 'floor-images'):
            shutil.copy(path, os.path.join(args.profiles, f'callgrind.{program.name}.{place}.out'))

    Stretches(lane, program, pid, window, Measure, 6)
    lane.Stop(pid, signal.SIGKILL)
    RemoveDumps(out)


def CallgrindStartRound(lane, program, index, args):
    """Instructions from the exec to the end of the first frame: callgrind's first dump."""
    out = os.path.join(lane.scratch, f'start.{program.name}.{index}')
    argv = ['valgrind', '--tool=callgrind', f'--dump-after={FIRST_FRAME}',
            f'--callgrind-out-file={out}'] + program.argv
    with open(os.path.join(lane.scratch, 'valgrind.log'), 'w') as log:
        process = subprocess.Popen(argv, env=lane.env, stdout=log, stderr=log)
    first = f'{out}.1'
    total = WaitFor(lambda: os.path.exists(first) and Totals(first), 400, 0.2)
    process.kill()
    process.wait()
    program.Add('start_instructions', index, total or float('nan'))
    if args.profiles and index == 0 and total and program.name in ('Project1', 'floor-images'):
        shutil.copy(first, os.path.join(args.profiles, f'callgrind.{program.name}.start.out'))
    RemoveDumps(out)


def RemoveDumps(out):
    folder, name = os.path.split(out)
    for entry in os.listdir(folder):
        if entry == name or entry.startswith(name + '.'):
            os.remove(os.path.join(folder, entry))


def PasteRound(lane, program, index, args):
    """What 10 MB pasted into the password box adds to the resident memory, once it has
    settled."""
    pid, _, _ = lane.Launch(program.argv)
    time.sleep(2)
    lane.TypePassword('')
    time.sleep(0.5)
    before = ResidentKb(pid)
    clip = subprocess.Popen(['xclip', '-quiet', '-selection', 'clipboard', '-i', args.text_file],
                            env=lane.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    lane.Tool('key', '--clearmodifiers', 'ctrl+v')
    # Settled: no change above 64 kB over two seconds.
    history = []

    def Settled():
        history.append(ResidentKb(pid))
        recent = history[-8:]
        return len(history) > 8 and max(recent) - min(recent) < 64

    WaitFor(Settled, 60, 0.25)
    clip.terminate()
    clip.wait()
    after = ResidentKb(pid)
    program.Add('paste_rss_before', index, before)
    program.Add('paste_rss_after', index, after)
    program.Add('paste_added', index, after - before)
    program.Add('paste_peak_added', index, ResidentKb(pid, 'VmHWM') - before)
    lane.Stop(pid)


def Build(args):
    subprocess.run(['cmake', '-S', ROOT, '-B', args.build, '-DCMAKE_BUILD_TYPE=RelWithDebInfo'],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(['cmake', '--build', args.build, '--parallel', '6', '--target', 'Project1',
                    'bench-floor', 'bench-xwatch'], check=True, stdout=subprocess.DEVNULL)


def Schedule(programs, args):
    """Round by round, each kind of measurement for every program at once (in an order that
    turns each round), so that the program and the floors share the machine's load."""
    tasks = []
    logins = [p for p in programs if p.login]
    for index in range(max(args.start_runs, args.runs, args.callgrind_runs, args.paste_runs)):
        turn = lambda group: group[index % len(group):] + group[:index % len(group)]
        kinds = []
        if index < args.callgrind_runs:
            kinds += [(CallgrindStartRound, programs), (CallgrindIdleRound, programs)]
        if index < args.runs:
            kinds.append((IdleRound, programs))
        if index < args.start_runs:
            kinds.append((StartRound, programs))
        if index < args.paste_runs:
            kinds.append((PasteRound, logins))
        for kind, group in kinds:
            tasks += [(kind, program, index) for program in turn(group)]
    return tasks


def Work(lanes, tasks, args):
    lock = threading.Lock()
    done = [0]

    def Worker(lane):
        while True:
            with lock:
                if not tasks:
                    return
                kind, program, index = tasks.pop(0)
            try:
                kind(lane, program, index, args)
            except Exception as error:  # one lost round is no reason to lose the run
                print(f'{kind.__name__} {program.name} {index}: {error}', file=sys.stderr)
            with lock:
                done[0] += 1
                if args.verbose:
                    print(f'  {done[0]} done: {kind.__name__} {program.name} {index}',
                          file=sys.stderr)

    threads = [threading.Thread(target=Worker, args=(lane,)) for lane in lanes]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


def Format(value, unit):
    if value != value:
        return '—'
    if unit == 'kB':
        return f'{value / MIB:.1f}'
    if unit == 'M':
        return f'{value / 1e6:.2f}'
    if unit == 'k':
        return f'{value / 1e3:.0f}'
    if unit == 'px':
        return f'{value:,.0f}'
    return f'{value:.1f}'


def Spread(program, key, unit):
    values = program.Values(key)
    if not values:
        return '—'
    median = Format(statistics.median(values), unit)
    if len(values) == 1:
        return median
    return f'{median} ({Format(min(values), unit)}–{Format(max(values), unit)})'


def Ratio(a, b):
    if a != a or b != b or b == 0:
        return float('nan')
    return a / b


def RoundRatios(program, floor, key):
    """The ratio in each round, where both ran side by side, as min–max."""
    a, b = program.values.get(key, {}), floor.values.get(key, {})
    ratios = [a[i] / b[i] for i in a if i in b and b[i] and a[i] == a[i] and b[i] == b[i]]
    return f'{min(ratios):.2f}–{max(ratios):.2f}' if len(ratios) > 1 else ''


def ShowRatio(value):
    return '—' if value != value else f'{value:.2f}×'


ROWS = [
    ('instructions, exec → end of the first frame (M)', 'start_instructions', 'M'),
    ('timed, start → first frame of the login window (ms)', 'frame_ms', 'ms'),
    ('resident memory, login window (MiB)', 'rss_login', 'kB'),
    ('resident memory, content window (MiB)', 'rss_content', 'kB'),
    ('ENTER → content window first frame (ms)', 'enter_ms', 'ms'),
    ('ENTER → wrong-password box first frame (ms)', 'wrong_ms', 'ms'),
] + [row for place in ('login', 'content', 'minimized') for row in (
    (f'{place}: instructions per second (k)', f'{place}_instructions', 'k'),
    (f'{place}: main-thread wake-ups per second', f'{place}_main_wakeups', ''),
    (f'{place}: all threads\' wake-ups per second', f'{place}_all_wakeups', ''),
    (f'{place}: CPU per second (ms)', f'{place}_cpu_ms', 'ms'),
    (f'{place}: X server CPU per second (ms)', f'{place}_server_ms', 'ms'),
    (f'{place}: pixels drawn per second', f'{place}_pixels', 'px'),
)] + [
    ('10 MB pasted: resident memory before (MiB)', 'paste_rss_before', 'kB'),
    ('10 MB pasted: resident memory after (MiB)', 'paste_rss_after', 'kB'),
    ('10 MB pasted: resident memory added (MiB)', 'paste_added', 'kB'),
    ('10 MB pasted: peak resident memory added (MiB)', 'paste_peak_added', 'kB'),
]

# (what, key, limit, is a ratio to floor-images): a ratio's limit is a ratio, else a value.
TARGETS = [
    ('instructions to the first frame', 'start_instructions', 1.3, True),
    ('idle instructions per second, login', 'login_instructions', 1.0, True),
    ('idle instructions per second, content', 'content_instructions', 1.0, True),
    ('main-thread wake-ups per second, login', 'login_main_wakeups', 1.0, True),
    ('main-thread wake-ups per second, content', 'content_main_wakeups', 1.0, True),
    ('main-thread wake-ups per second, minimized', 'minimized_main_wakeups', 1.0, True),
    ('resident memory, login window', 'rss_login', 1.05, True),
    ('resident memory, content window', 'rss_content', 1.10, True),
    ('resident memory a 10 MB paste adds (MiB)', 'paste_added', 12 * MIB, False),
]


def PrintTables(programs, args):
    byname = {p.name: p for p in programs}
    p1, fi, fl = byname['Project1'], byname['floor-images'], byname['floor']
    today = byname.get('baseline')
    # The floors have one window: their login figures stand for the content window too.
    for program in (fi, fl):
        for key in list(program.values):
            if key.startswith('login_'):
                program.values['content_' + key[6:]] = program.values[key]
    header = ('| measure | Project1 | floor-images | ratio (rounds) | floor | ratio |' +
              (' baseline | ratio | Project1 / baseline |' if today else ''))
    print('\nMedians (min–max over the rounds); each ratio is of the medians, and in brackets its '
          'range over the rounds run side by side.\n')
    print(header)
    print('|' + '---|' * (header.count('|') - 1))
    for title, key, unit in ROWS:
        a, b, c = p1.Median(key), fi.Median(key), fl.Median(key)
        if a != a and b != b:
            continue
        rounds = RoundRatios(p1, fi, key)
        line = (f'| {title} | {Spread(p1, key, unit)} | {Spread(fi, key, unit)} | '
                f'{ShowRatio(Ratio(a, b))}{f" ({rounds})" if rounds else ""} | '
                f'{Spread(fl, key, unit)} | {ShowRatio(Ratio(a, c))} |')
        if today:
            t = today.Median(key)
            line += f' {Spread(today, key, unit)} | {ShowRatio(Ratio(t, b))} | {ShowRatio(Ratio(a, t))} |'
        print(line)

    print('\nTargets, against floor-images in the same run:\n')
    header = '| target | limit | Project1 | met |' + (' baseline | met |' if today else '')
    print(header)
    print('|' + '---|' * (header.count('|') - 1))
    summary = {}
    for title, key, limit, relative in TARGETS:
        cells = []
        for program in [p1] + ([today] if today else []):
            value = Ratio(program.Median(key), fi.Median(key)) if relative else program.Median(key)
            shown = ShowRatio(value) if relative else Format(value, 'kB')
            met = '—' if value != value else ('yes' if value <= limit else 'no')
            cells += [shown, met]
            summary.setdefault(program.name, {})[key] = value
        shown_limit = f'≤ {limit:.2f}×' if relative else f'≤ {limit / MIB:.0f} MiB'
        print(f'| {title} | {shown_limit} | ' + ' | '.join(cells) + ' |')
    still = ', '.join('%s %.0f' % (p.name, p.Median('minimized_visible')) for p in programs)
    print(f'\nwindows still visible when minimized (should be 0): {still}')
    return summary


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--baseline', metavar='PROGRAM', help='an older Project1 to run beside')
    parser.add_argument('--build', default=os.path.join(ROOT, 'build-bench'))
    parser.add_argument('--no-build', action='store_true')
    parser.add_argument('--quick', action='store_true', help='fewer and shorter rounds (~4 min)')
    parser.add_argument('--lanes', type=int, default=5, help='X servers at once (5)')
    parser.add_argument('--runs', type=int, help='idle rounds (12; quick 2)')
    parser.add_argument('--start-runs', type=int, help='timed start-up rounds (10; quick 3)')
    parser.add_argument('--callgrind-runs', type=int, help='callgrind rounds (3; quick 1)')
    parser.add_argument('--paste-runs', type=int, help='10 MB paste rounds (3; quick 1)')
    parser.add_argument('--seconds', type=float, help='each idle stretch (20; quick 10)')
    parser.add_argument('--profiles', metavar='FOLDER',
                        help='leave the first round\'s callgrind profiles here')
    parser.add_argument('--json', metavar='FILE', help='write the medians and ratios here')
    parser.add_argument('--verbose', action='store_true', help='print each round as it ends')
    args = parser.parse_args()
    quick = args.quick
    args.runs = args.runs or (2 if quick else 12)
    args.start_runs = args.start_runs or (3 if quick else 10)
    args.callgrind_runs = args.callgrind_runs if args.callgrind_runs is not None else (
        1 if quick else 3)
    args.paste_runs = args.paste_runs if args.paste_runs is not None else (1 if quick else 3)
    args.seconds = args.seconds or (10 if quick else 20)
    for tool in ('Xvfb', 'openbox', 'xdotool', 'xclip', 'valgrind', 'callgrind_control'):
        if not shutil.which(tool):
            sys.exit(f'{tool} is missing')
    if args.profiles:
        os.makedirs(args.profiles, exist_ok=True)
    if not args.no_build:
        Build(args)
    # A cold font cache would be counted as the start-up of whichever program came first.
    subprocess.run(['fc-cache'], check=False)

    project1 = os.path.join(args.build, 'app', 'Project1')
    floor = os.path.join(args.build, 'bench', 'perf', 'bench-floor')
    programs = [Program('Project1', [project1], True),
                Program('floor-images', [floor, '--images', PICTURES], False),
                Program('floor', [floor], False)]
    if args.baseline:
        programs.insert(1, Program('baseline', [os.path.abspath(args.baseline)], True))

    scratch = tempfile.mkdtemp(prefix='Project1-bench-')
    args.text_file = os.path.join(scratch, 'paste.txt')
    with open(args.text_file, 'w') as f:
        # One line, so that the box takes all of it.
        f.write(('0123456789abcdefghijklmnopqrstuvwxyz' * (PASTE_BYTES // 36 + 1))[:PASTE_BYTES])
    began = time.monotonic()
    load = os.getloadavg()
    lanes = []
    try:
        lanes = [Lane(args, scratch, index) for index in range(max(1, args.lanes))]
        Work(lanes, Schedule(programs, args), args)
    finally:
        for lane in lanes:
            lane.Close()
        shutil.rmtree(scratch, ignore_errors=True)
    load_after = os.getloadavg()

    summary = PrintTables(programs, args)
    print(f'\nrounds: {args.callgrind_runs} callgrind (start-up, and {args.seconds:g} s of each '
          f'idle state), {args.runs} idle of {args.seconds:g} s, {args.start_runs} timed start-up, '
          f'{args.paste_runs} paste; {len(lanes)} X servers at once. Load average before '
          f'{load[0]:.2f}, after {load_after[0]:.2f}, {os.cpu_count()} CPUs; '
          f'{(time.monotonic() - began) / 60:.1f} min.')
    if args.json:
        medians = {p.name: {key: p.Median(key) for key in p.values} for p in programs}
        with open(args.json, 'w') as f:
            rounds = {p.name: p.values for p in programs}
            json.dump({'medians': medians, 'targets': summary, 'rounds': rounds}, f, indent=1)


if __name__ == '__main__':
    main()
