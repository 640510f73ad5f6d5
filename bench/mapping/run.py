#!/usr/bin/python3
"""How often, and how fast, the login window is mapped when many starts share a loaded machine.

Each round starts the program and an xlogo beside it, at the same moment, on fresh X servers:
one Xvfb for each pair (--layout own) or all pairs on one Xvfb (--layout shared), under openbox,
xfwm4 or no window manager, while stress-ng keeps every core busy. A start whose login window
is not mapped within --within seconds is a stall: its window, the manager's view of it, the
threads of the program and of the manager and what the program's X connection carried are
written to a folder of its own, and the start is then watched for --watch seconds more to see
whether and when the window comes. xlogo tells a manager that maps nothing from a program that
asks for nothing.

Not a test: nothing passes or fails, and CTest does not run it.
"""
import argparse
import csv
import ctypes
import itertools
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LOGIN_SIZE = (803, 605)
IS_VIEWABLE = 2


class Xlib:
    """The few Xlib calls the watcher needs, through ctypes: no Python binding is needed."""

    class Attributes(ctypes.Structure):
        _fields_ = [('x', ctypes.c_int), ('y', ctypes.c_int), ('width', ctypes.c_int),
                    ('height', ctypes.c_int), ('border_width', ctypes.c_int),
                    ('depth', ctypes.c_int), ('visual', ctypes.c_void_p),
                    ('root', ctypes.c_ulong), ('c_class', ctypes.c_int),
                    ('bit_gravity', ctypes.c_int), ('win_gravity', ctypes.c_int),
                    ('backing_store', ctypes.c_int), ('backing_planes', ctypes.c_ulong),
                    ('backing_pixel', ctypes.c_ulong), ('save_under', ctypes.c_int),
                    ('colormap', ctypes.c_ulong), ('map_installed', ctypes.c_int),
                    ('map_state', ctypes.c_int), ('all_event_masks', ctypes.c_long),
                    ('your_event_mask', ctypes.c_long),
                    ('do_not_propagate_mask', ctypes.c_long),
                    ('override_redirect', ctypes.c_int), ('screen', ctypes.c_void_p)]

    def __init__(self):
        lib = ctypes.CDLL('libX11.so.6')
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(Xlib.Attributes)]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        # A window that goes while it is looked at is no reason to end the watcher.
        self.handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda display, event: 0)
        lib.XSetErrorHandler(self.handler)
        self.lib = lib


XLIB = None


class Watcher:
    """One connection to one X server, to find the program's and xlogo's windows and tell
    whether they are on the screen."""

    def __init__(self, display):
        self.display = XLIB.lib.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f'cannot open {display}')
        self.root = XLIB.lib.XDefaultRootWindow(self.display)
        self.atoms = {name: XLIB.lib.XInternAtom(self.display, name.encode(), 0)
                      for name in ('_NET_WM_PID', 'WM_CLASS', 'WM_STATE')}
        self.known = {}  # window: (pid, res_name, res_class), once it has a WM_CLASS
        self.unknown = {}  # window: when it was first seen without one

    def Close(self):
        XLIB.lib.XCloseDisplay(self.display)

    def Children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not XLIB.lib.XQueryTree(self.display, window, ctypes.byref(root),
                                   ctypes.byref(parent), ctypes.byref(children),
                                   ctypes.byref(count)):
            return None, []
        listed = [children[i] for i in range(count.value)]
        if children:
            XLIB.lib.XFree(children)
        return parent.value, listed

    def Parent(self, window):
        return self.Children(window)[0]

    def Property(self, window, name):
        kind, size = ctypes.c_ulong(), ctypes.c_int()
        items, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if XLIB.lib.XGetWindowProperty(self.display, window, self.atoms[name], 0, 1024, 0, 0,
                                       ctypes.byref(kind), ctypes.byref(size),
                                       ctypes.byref(items), ctypes.byref(after),
                                       ctypes.byref(data)) != 0 or not data.value:
            return None
        try:
            if size.value == 8:
                return ctypes.string_at(data.value, items.value)
            if size.value == 32:
                return list((ctypes.c_long * items.value).from_address(data.value))
            return b''
        finally:
            XLIB.lib.XFree(data)

    def Attributes(self, window):
        attributes = Xlib.Attributes()
        if not XLIB.lib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return None
        return attributes

    def Identity(self, window, now):
        if window in self.known:
            return self.known[window]
        first = self.unknown.setdefault(window, now)
        # Qt and Xt name a window as they make it; one that stays nameless for a while is a
        # frame or a helper window, and is no longer asked.
        if now - first > 2.0 and window in self.unknown:
            return None
        names = self.Property(window, 'WM_CLASS')
        if names is None:
            return None
        parts = names.split(b'\0')
        pid = self.Property(window, '_NET_WM_PID')
        identity = (pid[0] if pid else None, parts[0].decode(errors='replace'),
                    parts[1].decode(errors='replace') if len(parts) > 1 else '')
        self.known[window] = identity
        self.unknown.pop(window, None)
        return identity

    def Clients(self, now):
        """Every named window down to the third level: the root's children, and the clients
        in managers' frames."""
        found = []
        level = [self.root]
        for _ in range(3):
            below = []
            for window in level:
                below.extend(self.Children(window)[1])
            for window in below:
                identity = self.Identity(window, now)
                if identity:
                    found.append((window, identity))
            level = [w for w in below if w not in self.known]
        return found


class Instance:
    """One start: the program and its xlogo on one display."""

    def __init__(self, number, server, scratch, args):
        self.number = number
        self.server = server
        self.scratch = scratch
        self.args = args
        self.window = None
        self.logo = None
        self.times = {}
        self.stall = None
        self.release_note = ''
        self.trace = None
        self.program = None
        self.xlogo = None
        self.poke = None
        self.started = None
        self.done = False

    def Environment(self, name):
        env = dict(os.environ)
        for variable in ('XDG_CONFIG_HOME', 'XDG_CONFIG_DIRS', 'XDG_CACHE_HOME',
                         'XDG_RUNTIME_DIR', 'XDG_DATA_HOME'):
            folder = os.path.join(self.scratch, name, variable.lower())
            os.makedirs(folder, mode=0o700, exist_ok=True)
            env[variable] = folder
        env.update(DISPLAY=self.server.display, LC_ALL='de_DE.UTF-8')
        return env

    def Start(self):
        env = self.Environment(f'program{self.number}')
        env['QT_QPA_PLATFORM'] = 'xcb'
        if self.args.qt_log:
            env['QT_LOGGING_RULES'] = self.args.qt_log
        if self.args.trace:
            self.trace = Trace(self.server.display, os.path.join(self.scratch,
                                                                 f'xtrace{self.number}.txt'))
            env['DISPLAY'] = self.trace.display
        self.stderr_path = os.path.join(self.scratch, f'program{self.number}.stderr')
        logo_env = self.Environment(f'xlogo{self.number}')
        self.started = time.monotonic()
        self.program = subprocess.Popen([self.args.binary], env=env, stdout=subprocess.DEVNULL,
                                        stderr=open(self.stderr_path, 'wb'),
                                        start_new_session=True)
        self.xlogo = subprocess.Popen(['xlogo', '-name', f'logo{self.number}'], env=logo_env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                      start_new_session=True)

    def Elapsed(self):
        return time.monotonic() - self.started

    def Mark(self, event):
        self.times.setdefault(event, round(self.Elapsed(), 3))

    def Looking(self):
        return not self.done and (self.window is None or self.logo is None)

    def Look(self, watcher, clients):
        """Finds the windows and notes when each step of the login window's showing was seen."""
        if self.window is None or self.logo is None:
            for window, (pid, name, kind) in clients:
                if self.window is None and pid == self.program.pid and kind == 'Project1':
                    attributes = watcher.Attributes(window)
                    if attributes and (attributes.width, attributes.height) == LOGIN_SIZE:
                        self.window = window
                        self.Mark('created')
                if self.logo is None and name == f'logo{self.number}':
                    self.logo = window
        if self.logo is not None and 'xlogo_mapped' not in self.times:
            attributes = watcher.Attributes(self.logo)
            if attributes and attributes.map_state == IS_VIEWABLE:
                self.Mark('xlogo_mapped')
        if self.window is None:
            return
        if 'framed' not in self.times and watcher.Parent(self.window) not in (None,
                                                                              watcher.root):
            self.Mark('framed')
        if 'wm_state' not in self.times and watcher.Property(self.window, 'WM_STATE'):
            self.Mark('wm_state')
        attributes = watcher.Attributes(self.window)
        if attributes and attributes.map_state == IS_VIEWABLE:
            self.Mark('mapped')

    def Mapped(self):
        return 'mapped' in self.times

    def Stop(self):
        for process in (self.program, self.xlogo, self.poke):
            if process and process.poll() is None:
                process.terminate()
        for process in (self.program, self.xlogo, self.poke):
            if not process:
                continue
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if self.trace:
            self.trace.Stop()


class Trace:
    """xtrace between the program and its X server, on a fake display of its own."""

    def __init__(self, display, output):
        self.display = f':{FreeDisplay(600)}'
        self.output = output
        self.process = subprocess.Popen(
            ['xtrace', '-n', '-k', '-d', display, '-D', self.display, '-o', output],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        socket = f'/tmp/.X11-unix/X{self.display[1:]}'
        deadline = time.monotonic() + 10
        while not os.path.exists(socket) and time.monotonic() < deadline:
            time.sleep(0.02)

    def Stop(self):
        Terminate(self.process)


def FreeDisplay(first):
    for number in range(first, first + 400):
        if not os.path.exists(f'/tmp/.X{number}-lock') and not os.path.exists(
                f'/tmp/.X11-unix/X{number}'):
            return number
    sys.exit(f'no free display from :{first} on')


def Terminate(process, wait=5):
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(wait)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Server:
    """An Xvfb, with its window manager when there is one."""

    def __init__(self, manager, scratch, ready_wait):
        self.manager_name = manager
        self.scratch = scratch
        self.manager = None
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write), '-noreset', '-nolisten', 'tcp', '-screen', '0',
             '1280x1024x24'], pass_fds=[write], stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(scratch, 'Xvfb.log'), 'wb'), start_new_session=True)
        os.close(write)
        number = b''
        with os.fdopen(read, 'rb') as pipe:
            while not number.endswith(b'\n'):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError('Xvfb named no display')
                number += chunk
        self.display = ':' + number.decode().strip()
        if manager != 'none':
            try:
                self.StartManager(ready_wait)
            except (RuntimeError, subprocess.TimeoutExpired):
                self.Stop()
                raise

    def Environment(self):
        env = dict(os.environ, DISPLAY=self.display)
        for variable in ('XDG_CONFIG_HOME', 'XDG_CACHE_HOME', 'XDG_DATA_HOME',
                         'XDG_RUNTIME_DIR'):
            folder = os.path.join(self.scratch, 'manager', variable.lower())
            os.makedirs(folder, mode=0o700, exist_ok=True)
            env[variable] = folder
        return env

    def StartManager(self, ready_wait):
        argv = {'openbox': ['openbox'],
                'xfwm4': ['dbus-run-session', '--', 'xfwm4', '--compositor=off'],
                'mutter': ['dbus-run-session', '--', 'mutter', '--x11', '--sm-disable']}[
                    self.manager_name]
        self.manager = subprocess.Popen(argv, env=self.Environment(), stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(self.scratch, 'manager.log'),
                                                    'wb'), start_new_session=True)
        if not ready_wait:
            return
        # As the end-to-end harness does: a manager that has set the number of desktops it
        # was asked for is handling requests.
        deadline = time.monotonic() + 60
        env = dict(os.environ, DISPLAY=self.display)
        while time.monotonic() < deadline:
            subprocess.run(['xdotool', 'set_num_desktops', '1'], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
            out = subprocess.run(['xprop', '-root', '_NET_NUMBER_OF_DESKTOPS'], env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                 timeout=30).stdout
            if out.strip().endswith('= 1'):
                return
            time.sleep(0.05)
        raise RuntimeError(f'{self.manager_name} did not take {self.display}')

    def ManagerPid(self):
        """The manager itself, not dbus-run-session in front of it."""
        if not self.manager:
            return None
        if self.manager_name == 'openbox':
            return self.manager.pid
        for task in Children(self.manager.pid):
            try:
                if open(f'/proc/{task}/comm').read().strip() == self.manager_name:
                    return task
            except OSError:
                pass
        return None

    def Stop(self):
        if self.manager:
            try:
                os.killpg(self.manager.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.manager.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.manager.pid, signal.SIGKILL)
                self.manager.wait()
        Terminate(self.xvfb)


def Children(pid):
    found = []
    try:
        for task in os.listdir(f'/proc/{pid}/task'):
            with open(f'/proc/{pid}/task/{task}/children') as f:
                found.extend(int(child) for child in f.read().split())
    except OSError:
        pass
    return found


def Output(argv, env=None, timeout=30):
    try:
        result = subprocess.run(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, errors='replace', timeout=timeout)
        return result.stdout
    except (subprocess.TimeoutExpired, OSError) as failure:
        return f'{argv[0]}: {failure}\n'


def Threads(pid):
    """Each thread's name, state, wait channel and context switches."""
    lines = []
    try:
        tasks = sorted(os.listdir(f'/proc/{pid}/task'), key=int)
    except OSError:
        return f'{pid}: gone\n'
    for task in tasks:
        base = f'/proc/{pid}/task/{task}'
        try:
            stat = open(f'{base}/stat').read()
            name = stat[stat.index('(') + 1:stat.rindex(')')]
            state = stat[stat.rindex(')') + 2]
            wchan = open(f'{base}/wchan').read().strip()
            switches = [line.split()[1] for line in open(f'{base}/status')
                        if 'ctxt_switches' in line]
        except OSError:
            continue
        lines.append(f'{task:>8} {name:<16} {state} wchan={wchan or "-"} '
                     f'switches={"/".join(switches)}\n')
    return ''.join(lines)


def Switches(pid):
    total = 0
    try:
        for task in os.listdir(f'/proc/{pid}/task'):
            with open(f'/proc/{pid}/task/{task}/status') as f:
                total += sum(int(line.split()[1]) for line in f if 'ctxt_switches' in line)
    except OSError:
        pass
    return total


def Diagnose(instance, folder):
    """What a stalled start looks like, written to its folder."""
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ, DISPLAY=instance.server.display)
    window = hex(instance.window) if instance.window else None
    pid = instance.program.pid
    manager = instance.server.ManagerPid()
    report = []

    def Section(title, text):
        report.append(f'===== {title}\n{text.rstrip()}\n')

    Section('times (s after the start)', repr(instance.times))
    if window:
        Section(f'xwininfo -id {window}', Output(['xwininfo', '-id', window], env))
        Section(f'xwininfo -tree -id {window} (parent: frame or root)',
                Output(['xwininfo', '-tree', '-id', window], env))
        Section(f'xprop -id {window}', Output(['xprop', '-id', window], env))
    else:
        Section('program window', 'not created yet')
    if instance.logo:
        Section('xlogo', Output(['xwininfo', '-id', hex(instance.logo)], env))
    else:
        Section('xlogo', 'no window yet')
    Section('root', Output(['xprop', '-root', '_NET_CLIENT_LIST', '_NET_CLIENT_LIST_STACKING',
                            '_NET_ACTIVE_WINDOW', '_NET_SUPPORTING_WM_CHECK',
                            '_NET_NUMBER_OF_DESKTOPS'], env))
    Section('root tree', Output(['xwininfo', '-root', '-tree'], env))
    switches = Switches(pid)
    Section(f'program {pid} threads', Threads(pid))
    Section(f'program {pid} stacks', Output(['eu-stack', '-p', str(pid)], timeout=60))
    if manager:
        Section(f'manager {manager} threads', Threads(manager))
        Section(f'manager {manager} stacks', Output(['eu-stack', '-p', str(manager)],
                                                    timeout=60))
    time.sleep(5)
    Section('program wake-ups in 5 s (the clock ticks once a second)',
            str(Switches(pid) - switches))
    with open(os.path.join(folder, 'report.txt'), 'w') as f:
        f.writelines(report)
    if instance.args.poke and not instance.Mapped():
        # Another client mapped now: does the manager then take the waiting windows too?
        instance.Mark('poked')
        instance.poke = subprocess.Popen(['xlogo', '-name', f'poke{instance.number}'],
                                         env=instance.Environment(f'poke{instance.number}'),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         start_new_session=True)


def Round(condition, args, scratch_root, number, stalls_folder):
    manager, layout, wait = condition
    ready_wait = wait == 'ready'
    scratch = tempfile.mkdtemp(prefix=f'round{number}-', dir=scratch_root)
    servers, instances, watchers = [], [], {}
    try:
        count = args.instances
        if layout == 'shared':
            server_scratch = os.path.join(scratch, 'server')
            os.makedirs(server_scratch)
            servers.append(Server(manager, server_scratch, ready_wait))
        else:
            for i in range(count):
                server_scratch = os.path.join(scratch, f'server{i}')
                os.makedirs(server_scratch)
                servers.append(Server(manager, server_scratch, ready_wait))
        for i in range(count):
            server = servers[0] if layout == 'shared' else servers[i]
            instances.append(Instance(i, server, scratch, args))
        for server in servers:
            watchers[server.display] = Watcher(server.display)
        for instance in instances:
            instance.Start()
        diagnoses = []
        while not all(instance.done for instance in instances):
            now = time.monotonic()
            clients = {display: watcher.Clients(now) for display, watcher in watchers.items()
                       if any(i.Looking() for i in instances if i.server.display == display)}
            for instance in instances:
                if instance.done:
                    continue
                display = instance.server.display
                instance.Look(watchers[display], clients.get(display, []))
                elapsed = instance.Elapsed()
                if instance.program.poll() is not None:
                    instance.times['ended'] = round(elapsed, 3)
                    instance.done = True
                elif instance.stall is None and instance.Mapped():
                    # xlogo is waited for too, as long as a stall would be.
                    instance.done = 'xlogo_mapped' in instance.times or elapsed > args.within
                elif instance.stall is None and elapsed > args.within:
                    instance.stall = elapsed
                    folder = os.path.join(stalls_folder,
                                          f'{manager}-{layout}-{wait}-r{number}-i{instance.number}')
                    thread = threading.Thread(target=Diagnose, args=(instance, folder))
                    thread.start()
                    diagnoses.append((thread, instance, folder))
                elif instance.stall is not None:
                    instance.done = instance.Mapped() or elapsed > args.within + args.watch
            time.sleep(args.poll)
        for thread, instance, folder in diagnoses:
            thread.join()
            if instance.trace:
                instance.trace.Stop()
                shutil.copy(instance.trace.output, folder)
            shutil.copy(instance.stderr_path, folder)
        return [(condition, number, instance.number, dict(instance.times),
                 instance.stall is not None) for instance in instances]
    finally:
        for watcher in watchers.values():
            watcher.Close()
        for instance in instances:
            instance.Stop()
        for server in servers:
            server.Stop()
        shutil.rmtree(scratch, ignore_errors=True)


def Name(condition):
    return '/'.join(condition)


def Summary(rows, within, conditions):
    lines = [f'{"condition":<22} {"starts":>6} {"stalls":>6} {"in " + str(within) + " s":>7} '
             f'{"median":>7} {"p95":>7} {"worst":>7} {"xlogo late":>10} {"never":>6}']
    for condition in conditions:
        mine = [row for row in rows if row[0] == condition]
        if not mine:
            continue
        times = sorted(row[3].get('mapped', float('inf')) for row in mine)
        mapped = [t for t in times if t != float('inf')]
        stalls = sum(1 for row in mine if row[4])
        logo_late = sum(1 for row in mine if row[3].get('xlogo_mapped', float('inf')) > within)
        p95 = times[min(len(times) - 1, int(0.95 * len(times)))]
        lines.append(f'{Name(condition):<22} {len(mine):>6} {stalls:>6} '
                     f'{sum(1 for t in times if t <= within):>7} '
                     f'{statistics.median(times) if mapped else float("nan"):>7.2f} '
                     f'{p95:>7.2f} {times[-1]:>7.2f} {logo_late:>10} '
                     f'{len(times) - len(mapped):>6}')
    return '\n'.join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--binary', default=os.path.join(ROOT, 'build', 'app', 'Project1'))
    parser.add_argument('--managers', default='openbox,xfwm4',
                        help='comma-separated: openbox, xfwm4, mutter, none')
    parser.add_argument('--layouts', default='own,shared',
                        help='own: an Xvfb for each start; shared: all starts on one')
    parser.add_argument('--instances', type=int, default=8, help='starts at once in a round')
    parser.add_argument('--rounds', type=int, default=1000, help='at most, over all conditions')
    parser.add_argument('--minutes', type=float, default=15,
                        help='no round starts after this long')
    parser.add_argument('--within', type=float, default=15,
                        help='a window not mapped this many seconds after its start is a stall')
    parser.add_argument('--watch', type=float, default=90,
                        help='how long a stall is watched further')
    parser.add_argument('--poll', type=float, default=0.05)
    parser.add_argument('--cpu-hogs', type=int, default=2 * os.cpu_count(),
                        help='stress-ng --cpu workers; 0 for none')
    parser.add_argument('--waits', default='ready',
                        help='comma-separated: ready, to start the clients once the manager '
                        'has answered a request, as the end-to-end harness does; none, to '
                        'start them right after the manager')
    parser.add_argument('--poke', action='store_true',
                        help='once a stall is written down, start another xlogo beside it')
    parser.add_argument('--trace', action='store_true', help='xtrace every program')
    parser.add_argument('--qt-log', default='',
                        help='QT_LOGGING_RULES for the program, e.g. "qt.qpa.*=true"')
    parser.add_argument('--out', default=None)
    args = parser.parse_args()

    global XLIB
    XLIB = Xlib()
    if not os.access(args.binary, os.X_OK):
        sys.exit(f'{args.binary} is not built (cmake --build build --target Project1)')
    for tool in ['Xvfb', 'xlogo', 'xdotool', 'xprop', 'xwininfo', 'eu-stack', 'stress-ng'] + (
            ['xtrace'] if args.trace else []):
        if not shutil.which(tool):
            sys.exit(f'{tool} is missing')
    out = args.out or tempfile.mkdtemp(prefix='project1-mapping-')
    os.makedirs(out, exist_ok=True)
    stalls_folder = os.path.join(out, 'stalls')
    scratch_root = tempfile.mkdtemp(prefix='project1-mapping-scratch-')
    conditions = list(itertools.product(args.managers.split(','), args.layouts.split(','),
                                        args.waits.split(',')))

    stress = None
    if args.cpu_hogs:
        stress = subprocess.Popen(['stress-ng', '--cpu', str(args.cpu_hogs), '--quiet'],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  start_new_session=True)
        print(f'stress-ng --cpu {args.cpu_hogs}: pid {stress.pid}', flush=True)

    def Interrupted(number, frame):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, Interrupted)
    rows = []
    begin = time.monotonic()
    try:
        for number in range(args.rounds):
            if time.monotonic() - begin > args.minutes * 60:
                break
            condition = conditions[number % len(conditions)]
            try:
                result = Round(condition, args, scratch_root, number, stalls_folder)
            except (RuntimeError, subprocess.TimeoutExpired) as failure:
                print(f'round {number} {Name(condition)}: not set up: {failure}',
                      flush=True)
                continue
            rows.extend(result)
            late = [f'i{r[2]}:{r[3]}' for r in result if r[4]]
            worst = max(r[3].get('mapped', float('inf')) for r in result)
            print(f'round {number} {Name(condition)}: worst {worst:.2f} s'
                  + (f'; stalls {late}' if late else ''), flush=True)
    except KeyboardInterrupt:
        print('interrupted', flush=True)
    finally:
        if stress:
            os.killpg(stress.pid, signal.SIGTERM)
            stress.wait()
        shutil.rmtree(scratch_root, ignore_errors=True)
    with open(os.path.join(out, 'starts.csv'), 'w', newline='') as f:
        writer = csv.writer(f)
        events = ['created', 'framed', 'wm_state', 'mapped', 'xlogo_mapped', 'poked', 'ended']
        writer.writerow(['manager', 'layout', 'wait', 'round', 'instance', 'stalled'] + events)
        for condition, number, instance, times, stalled in rows:
            writer.writerow(list(condition) + [number, instance, int(stalled)] +
                            [times.get(event, '') for event in events])
    summary = Summary(rows, args.within, conditions)
    with open(os.path.join(out, 'summary.txt'), 'w') as f:
        f.write(summary + '\n')
    print(summary)
    print(f'results in {out}')


if __name__ == '__main__':
    main()
