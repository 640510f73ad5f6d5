#!/usr/bin/python3
"""Idle cost of Project1 against a floor Qt program, measured side by side on one Xvfb.

Prints ratios, since the machine is shared and absolute times drift. Not a test: nothing
here passes or fails, and CTest does not run it.
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PICTURES = os.path.join(ROOT, 'resources', 'pictures')
PASSWORD = '0123456789'
# Screen points of the login window's parts: its client area starts at (89, 138).
PASSWORD_BOX = (89 + 192 + 60, 138 + 360 + 13)
ENTER_BUTTON = (89 + 264 + 40, 138 + 400 + 16)
CLOCK_TICK = os.sysconf('SC_CLK_TCK')


def Run(argv, env, **kwargs):
    return subprocess.run(argv, env=env, check=False, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True, **kwargs).stdout


def Tasks(pid):
    try:
        return os.listdir(f'/proc/{pid}/task')
    except OSError:
        return []


def CpuSample(pid):
    """CPU seconds of every thread: schedstat's nanoseconds, and utime+stime, whose steps of
    a clock tick are too coarse for a few seconds' idling; the table shows the first."""
    run = 0
    for task in Tasks(pid):
        try:
            with open(f'/proc/{pid}/task/{task}/schedstat') as f:
                run += int(f.read().split()[0])
        except OSError:
            pass
    with open(f'/proc/{pid}/stat') as f:
        fields = f.read().rsplit(')', 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    return run / 1e9, ticks / CLOCK_TICK


def Switches(pid):
    """Voluntary and involuntary context switches of every thread: each is one wake-up."""
    total = 0
    for task in Tasks(pid):
        try:
            with open(f'/proc/{pid}/task/{task}/status') as f:
                for line in f:
                    if 'ctxt_switches:' in line:
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def ResidentKb(pid):
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith('VmRSS:'):
                return int(line.split()[1])
    return float('nan')


class Session:
    def __init__(self, args, scratch):
        self.args = args
        self.scratch = scratch
        self.display = FreeDisplay()
        self.xwatch = os.path.join(args.build, 'bench', 'perf', 'bench-xwatch')
        self.env = dict(os.environ)
        self.env.update(DISPLAY=f':{self.display}', LC_ALL='de_DE.UTF-8', QT_QPA_PLATFORM='xcb',
                        XDG_CONFIG_HOME=os.path.join(scratch, 'config'),
                        XDG_CONFIG_DIRS=os.path.join(scratch, 'system-config'),
                        XDG_RUNTIME_DIR=os.path.join(scratch, 'runtime'))
        os.makedirs(self.env['XDG_CONFIG_HOME'])
        os.makedirs(self.env['XDG_CONFIG_DIRS'])
        os.makedirs(self.env['XDG_RUNTIME_DIR'], mode=0o700)
        self.server = subprocess.Popen(
            ['Xvfb', f':{self.display}', '-nolisten', 'tcp', '-noreset', '-screen', '0',
             '1280x1024x24'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        while not os.path.exists(f'/tmp/.X11-unix/X{self.display}'):
            if self.server.poll() is not None:
                sys.exit(f'Xvfb :{self.display} did not start')
            time.sleep(0.05)
        time.sleep(0.3)
        # A window manager, for minimizing; its settings stay out of the program's folder.
        # openbox still finds its own system-wide settings.
        wm_env = dict(self.env, XDG_CONFIG_HOME=os.path.join(scratch, 'openbox'))
        wm_env.pop('XDG_CONFIG_DIRS')
        if 'XDG_CONFIG_DIRS' in os.environ:
            wm_env['XDG_CONFIG_DIRS'] = os.environ['XDG_CONFIG_DIRS']
        self.wm = subprocess.Popen(['openbox'], env=wm_env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(1.0)

    def Close(self):
        for process in (self.wm, self.server):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()

    def Launch(self, program):
        log = os.path.join(self.scratch, 'program.log')
        out = Run([self.xwatch, 'launch', log] + program.argv, self.env, timeout=90)
        match = re.search(r'pid (\d+) frame_ms (\S+)(?: window (\S+))?', out)
        if not match:
            sys.exit(f'bench-xwatch launch failed: {out!r}')
        return int(match.group(1)), float(match.group(2)), match.group(3)

    def Stop(self, pid):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        for _ in range(100):
            if not os.path.exists(f'/proc/{pid}') or open(f'/proc/{pid}/stat').read().split(
                    ')')[1].split()[0] == 'Z':
                break
            time.sleep(0.05)
        else:
            os.kill(pid, signal.SIGKILL)
        try:
            os.waitpid(pid, os.WNOHANG)
        except ChildProcessError:
            pass

    def Tool(self, *argv):
        return Run(['xdotool'] + list(argv), self.env, timeout=30)

    def ClickFrame(self, point, pid):
        out = Run([self.xwatch, 'click', str(point[0]), str(point[1]), str(pid)], self.env,
                  timeout=60)
        match = re.search(r'frame_ms (\S+)(?: window (\S+))?', out)
        return (float(match.group(1)), match.group(2)) if match else (float('nan'), None)

    def TypePassword(self, text):
        self.Tool('mousemove', '--sync', *map(str, PASSWORD_BOX), 'click', '1')
        self.Tool('key', '--clearmodifiers', 'ctrl+a')
        self.Tool('type', '--clearmodifiers', text)

    def Visible(self, program):
        return self.Tool('search', '--onlyvisible', '--name', program.title).split()

    def ServerAlone(self, seconds):
        """The X server's own CPU, with the window manager and no program, scaled to a minute."""
        server0, _ = CpuSample(self.server.pid)
        start = time.monotonic()
        time.sleep(seconds)
        server1, _ = CpuSample(self.server.pid)
        return (server1 - server0) * 1e3 * 60 / (time.monotonic() - start)

    def Idle(self, pid, seconds):
        """One idle stretch: the program's CPU and wake-ups, the X server's CPU, and what the
        program drew, all over the same seconds and scaled to a minute."""
        cpu0, ticks0 = CpuSample(pid)
        switches0 = Switches(pid)
        server0, _ = CpuSample(self.server.pid)
        start = time.monotonic()
        out = Run([self.xwatch, 'damage', str(seconds), str(pid)], self.env, timeout=seconds + 30)
        elapsed = time.monotonic() - start
        cpu1, ticks1 = CpuSample(pid)
        switches1 = Switches(pid)
        server1, _ = CpuSample(self.server.pid)
        match = re.search(r'pixels (\d+) rectangles (\d+)', out)
        scale = 60 / elapsed
        return {
            'cpu_ms': (cpu1 - cpu0) * 1e3 * scale,
            'cpu_tick_ms': (ticks1 - ticks0) * 1e3 * scale,
            'wakeups': (switches1 - switches0) * scale,
            'server_ms': (server1 - server0) * 1e3 * scale,
            # The clock ticks once a second.
            'pixels': int(match.group(1)) / elapsed if match else float('nan'),
            'rects': int(match.group(2)) / elapsed if match else float('nan'),
        }


def FreeDisplay():
    for number in range(97, 200):
        if not os.path.exists(f'/tmp/.X{number}-lock') and not os.path.exists(
                f'/tmp/.X11-unix/X{number}'):
            return number
    sys.exit('no free X display between :97 and :199')


class Program:
    def __init__(self, name, argv, login):
        self.name, self.argv, self.login = name, argv, login
        self.title = '^Project1$' if login else '^Floor$'
        self.values = {}

    def Add(self, key, value):
        self.values.setdefault(key, []).append(value)

    def Median(self, key):
        values = [v for v in self.values.get(key, []) if v == v]
        return statistics.median(values) if values else float('nan')


def Build(args):
    subprocess.run(['cmake', '-S', ROOT, '-B', args.build, '-DCMAKE_BUILD_TYPE=RelWithDebInfo'],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(['cmake', '--build', args.build, '--parallel', '6', '--target', 'Project1',
                    'bench-floor', 'bench-xwatch'], check=True, stdout=subprocess.DEVNULL)


def Settle(seconds):
    time.sleep(seconds)


def StartRound(session, program, extra):
    """Start, first frame, memory; for Project1 also the wrong and the right password."""
    pid, frame, _ = session.Launch(program)
    program.Add('frame_ms', frame)
    Settle(1.5)
    program.Add('rss_login', ResidentKb(pid))
    if program.login:
        session.TypePassword('falsch')
        wrong, _ = session.ClickFrame(ENTER_BUTTON, pid)
        program.Add('wrong_ms', wrong)
        Settle(0.3)
        session.Tool('key', 'Return')
        for _ in range(50):
            if len(session.Visible(program)) <= 1:
                break
            time.sleep(0.1)
        session.TypePassword(PASSWORD)
        enter, _ = session.ClickFrame(ENTER_BUTTON, pid)
        program.Add('enter_ms', enter)
        Settle(1.5)
        program.Add('rss_content', ResidentKb(pid))
    else:
        program.Add('rss_content', ResidentKb(pid))
    session.Stop(pid)


def IdleRound(session, program, seconds):
    pid, _, window = session.Launch(program)
    Settle(2)
    for key, value in session.Idle(pid, seconds).items():
        program.Add('login_' + key, value)
    if program.login:
        session.TypePassword(PASSWORD)
        _, window = session.ClickFrame(ENTER_BUTTON, pid)
        Settle(2)
        for key, value in session.Idle(pid, seconds).items():
            program.Add('content_' + key, value)
    if window:
        session.Tool('windowminimize', '--sync', window)
    Settle(1.5)
    program.Add('minimized_visible', len(session.Visible(program)))
    for key, value in session.Idle(pid, seconds).items():
        program.Add('minimized_' + key, value)
    session.Stop(pid)


def PasteRound(session, program, seconds, text_file):
    pid, _, _ = session.Launch(program)
    Settle(2)
    session.TypePassword('')
    Settle(0.5)
    program.Add('paste_rss_before', ResidentKb(pid))
    before = session.Idle(pid, seconds)
    clip = subprocess.Popen(['xclip', '-selection', 'clipboard', '-i', text_file],
                            env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    session.Tool('key', '--clearmodifiers', 'ctrl+v')
    Settle(3)
    clip.terminate()
    clip.wait()
    program.Add('paste_rss_after', ResidentKb(pid))
    after = session.Idle(pid, seconds)
    program.Add('paste_cpu_before', before['cpu_ms'] / 60)
    program.Add('paste_cpu_after', after['cpu_ms'] / 60)
    program.Add('paste_server_after', after['server_ms'] / 60)
    session.Stop(pid)


def CallgrindRound(session, program, seconds, scratch, annotate):
    out = os.path.join(scratch, f'callgrind.{program.name}.out')
    argv = ['valgrind', '--tool=callgrind', '--instr-atstart=no', f'--callgrind-out-file={out}'
            ] + program.argv
    pid, _, _ = session.Launch(Program(program.name, argv, program.login))
    Settle(5)
    ctl = lambda *a: Run(['callgrind_control'] + list(a) + [str(pid)], session.env, timeout=120)
    ctl('-z')
    ctl('-i', 'on')
    time.sleep(seconds)
    ctl('-i', 'off')
    ctl('-d')
    session.Stop(pid)
    time.sleep(1)
    dumps = sorted(f for f in os.listdir(scratch) if f.startswith(os.path.basename(out)))
    total = 0
    chosen = None
    for dump in dumps:
        with open(os.path.join(scratch, dump)) as f:
            for line in f:
                if line.startswith('summary:') or line.startswith('totals:'):
                    value = int(line.split()[1])
                    if value > total:
                        total, chosen = value, dump
    program.Add('instructions', total / seconds if total else float('nan'))
    if annotate and chosen:
        path = os.path.join(scratch, chosen)
        shutil.copy(path, os.path.join(os.getcwd(), 'callgrind.Project1.login.out'))
        lines = lambda inclusive: [l for l in Run(
            ['callgrind_annotate', f'--inclusive={inclusive}', '--threshold=100', path],
            session.env, timeout=120).splitlines() if re.match(r'\s*[\d,]+ \(', l)]
        inclusive = lines('yes')
        # Qt's and the C library's functions end in their library's path.
        own = [l[:170] for l in inclusive if not l.endswith('.so.6]') and '/usr/lib/' not in
               l.rsplit('[', 1)[-1] and 'PROGRAM TOTALS' not in l]
        inclusive = [l[:170] for l in inclusive]
        program.annotation = '\n'.join(
            ['inclusive, top 15:'] + inclusive[:16] + ['', 'inclusive, the program\'s own code:'] +
            own[:15] + ['', 'self, top 15:'] + [l[:170] for l in lines('no')[1:16]])


def Format(value, unit):
    if value != value:
        return '—'
    if unit == 'kB':
        return f'{value / 1024:.1f} MiB'
    if unit == 'px':
        return f'{value:,.0f}'
    return f'{value:.1f} {unit}'.strip()


def Ratio(a, b):
    if a != a or b != b or b == 0:
        return '—'
    return f'{a / b:.2f}×'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--baseline', help='an older Project1 to print beside this one')
    parser.add_argument('--build', default=os.path.join(ROOT, 'build-bench'))
    parser.add_argument('--no-build', action='store_true')
    parser.add_argument('--quick', action='store_true', help='fewer and shorter runs (~4 min)')
    parser.add_argument('--runs', type=int, help='start-up rounds (15; quick 5)')
    parser.add_argument('--idle-runs', type=int, help='idle rounds (5; quick 2)')
    parser.add_argument('--idle-seconds', type=float, help='each idle stretch (5; quick 3)')
    parser.add_argument('--paste-runs', type=int, help='1 MB paste rounds (3; quick 1)')
    parser.add_argument('--no-callgrind', action='store_true')
    args = parser.parse_args()
    runs = args.runs or (5 if args.quick else 15)
    idle_runs = args.idle_runs or (2 if args.quick else 5)
    seconds = args.idle_seconds or (3 if args.quick else 5)
    paste_runs = args.paste_runs or (1 if args.quick else 3)
    alone = []
    if not args.no_build:
        Build(args)

    project1 = os.path.join(args.build, 'app', 'Project1')
    floor = os.path.join(args.build, 'bench', 'perf', 'bench-floor')
    programs = [Program('Project1', [project1], True),
                Program('floor-images', [floor, '--images', PICTURES], False),
                Program('floor', [floor], False)]
    if args.baseline:
        programs.insert(1, Program('today', [os.path.abspath(args.baseline)], True))

    scratch = tempfile.mkdtemp(prefix='Project1-bench-')
    text_file = os.path.join(scratch, 'megabyte.txt')
    with open(text_file, 'w') as f:
        # One line, so that the box takes all of it.
        f.write(('0123456789abcdefghijklmnopqrstuvwxyz' * 30000)[:1 << 20])
    session = Session(args, scratch)
    began = time.monotonic()
    try:
        load = os.getloadavg()
        # Interleaved: each round runs every program, in an order that turns each round.
        for index in range(runs):
            for program in programs[index % len(programs):] + programs[:index % len(programs)]:
                StartRound(session, program, None)
        for index in range(idle_runs):
            alone.append(session.ServerAlone(seconds))
            for program in programs[index % len(programs):] + programs[:index % len(programs)]:
                IdleRound(session, program, seconds)
        logins = [p for p in programs if p.login]
        for index in range(paste_runs):
            for program in logins[index % len(logins):] + logins[:index % len(logins)]:
                PasteRound(session, program, seconds, text_file)
        if not args.no_callgrind and shutil.which('valgrind'):
            for program in programs:
                if program.name != 'floor':
                    CallgrindRound(session, program, seconds, scratch,
                                   program.name == 'Project1')
        load_after = os.getloadavg()
    finally:
        session.Close()

    byname = {p.name: p for p in programs}
    p1, fi, fl = byname['Project1'], byname['floor-images'], byname['floor']
    today = byname.get('today')
    # The floor has one window: its idle figures stand for the login and the content window.
    for key in list(fi.values):
        for program in (fi, fl):
            if key.startswith('login_'):
                program.values['content_' + key[6:]] = program.values[key]
    # What the X server spends with no program is its own, not the program's.
    own = statistics.median(alone)
    for program in programs:
        for key, values in program.values.items():
            if key.endswith('_server_ms'):
                program.values[key] = [v - own for v in values]
    rows = [('start → first frame of the login window', 'frame_ms', 'ms', runs),
            ('resident memory, login window', 'rss_login', 'kB', runs),
            ('resident memory, content window', 'rss_content', 'kB', runs),
            ('ENTER → content window first frame', 'enter_ms', 'ms', runs),
            ('ENTER → wrong-password box first frame', 'wrong_ms', 'ms', runs)]
    for place in ('login', 'content', 'minimized'):
        rows += [(f'{place}: CPU per 60 s', f'{place}_cpu_ms', 'ms', idle_runs),
                 (f'{place}: wake-ups per 60 s', f'{place}_wakeups', '', idle_runs),
                 (f'{place}: X server CPU per 60 s, less its own', f'{place}_server_ms', 'ms',
                  idle_runs),
                 (f'{place}: pixels drawn per tick', f'{place}_pixels', 'px', idle_runs),
                 (f'{place}: damage rectangles per tick', f'{place}_rects', '', idle_runs)]
    rows += [('instructions per login tick (callgrind)', 'instructions', 'px', 1),
             ('1 MB pasted: CPU per second, before', 'paste_cpu_before', 'ms', paste_runs),
             ('1 MB pasted: CPU per second, after', 'paste_cpu_after', 'ms', paste_runs),
             ('1 MB pasted: X server CPU per second, with its own', 'paste_server_after', 'ms', paste_runs),
             ('1 MB pasted: resident memory, before', 'paste_rss_before', 'kB', paste_runs),
             ('1 MB pasted: resident memory, after', 'paste_rss_after', 'kB', paste_runs)]
    header = '| measure | n | Project1 | floor-images | ratio | floor | ratio |'
    if today:
        header += ' today | today ratio | Project1 / today |'
    print()
    print(header)
    print('|' + '---|' * (header.count('|') - 1))
    for title, key, unit, count in rows:
        a, b, c = p1.Median(key), fi.Median(key), fl.Median(key)
        line = (f'| {title} | {count} | {Format(a, unit)} | {Format(b, unit)} | {Ratio(a, b)} | '
                f'{Format(c, unit)} | {Ratio(a, c)} |')
        if today:
            t = today.Median(key)
            line += f' {Format(t, unit)} | {Ratio(t, b)} | {Ratio(a, t)} |'
        print(line)
    a, b = p1.Median('paste_cpu_after'), p1.Median('paste_cpu_before')
    print(f'\n1 MB in the password box, over the normal: CPU {Ratio(a, b)}, resident memory '
          f'+{(p1.Median("paste_rss_after") - p1.Median("paste_rss_before")) / 1024:.1f} MiB')
    still = ', '.join('%s %.0f' % (p.name, p.Median('minimized_visible')) for p in programs)
    print(f'windows still visible when minimized (should be 0): {still}')
    print(f'the X server alone (window manager, no program): {own:.1f} ms per 60 s, taken off')
    print(f'\nrounds: {runs} start-up, {idle_runs} idle of {seconds:g} s each (scaled to 60 s), '
          f'{paste_runs} paste, callgrind 1 run of {seconds:g} s; medians. Load average before '
          f'{load[0]:.2f}, after {load_after[0]:.2f}, {os.cpu_count()} CPUs; '
          f'{(time.monotonic() - began) / 60:.1f} min.')
    if getattr(p1, 'annotation', None):
        print(f'\ncallgrind, Project1, login window, {seconds:g} s = {seconds:g} ticks '
              '(the whole profile is left in callgrind.Project1.login.out):')
        print(p1.annotation)
    shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
