#!/usr/bin/python3
"""Checks the names in every C++ file of the project with clang-tidy, as the .clang-tidy at the
top sets it up, over the build's compile_commands.json.

    CheckNaming.py --clang-tidy PATH --root SOURCE-FOLDER --build BUILD-FOLDER --state FILE

Only the translation units that changed since they last passed are checked. A unit counts as
changed when its compile command is new, when the dependency file that the compiler wrote beside
its object is missing or older than a file it lists (the build is behind), or when one of those
files, the unit's source and every header it includes, is newer than the unit's last pass. A
change to a .clang-tidy (the one at the top, or one further down) or to this script, or another
clang-tidy, checks every unit again, and so does a missing state FILE (a clean tree). A unit
that fails stays to be checked.

Most of clang-tidy's time goes into parsing Qt's headers, the same for every unit; so the units
that share a compile command (moc's include folder apart) are parsed together, as one unit that
includes them all, each header once. Where that does not compile, as when two units define the
same file-local name, the units at fault are checked on their own and the others together again.
As many clang-tidy run at once as the process may use cores, or CTEST_PARALLEL_LEVEL says.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

import yaml

PROJECT_FOLDERS = re.compile(r'^(base|platform|app|password|tools|tests|bench)/')
QTEST_FILE = re.compile(r'(^|/)tst_[^/]*\.cpp$')
MOC_INCLUDE = re.compile(r'^-I.*_autogen/include/?$')
NAMING_CHECK = 'readability-identifier-naming'
# .clang-tidy lets methods be lowerCamelCase for QtTest's slots; only the QtTest files are given
# that.
NO_LOWER_METHODS = [{'key': NAMING_CHECK + '.MethodIgnoredRegexp', 'value': ''}]
# clang-tidy's diagnostics: the file and the check, or clang-diagnostic-error for what does not
# compile.
DIAGNOSTIC = re.compile(r'^(.+?):\d+:\d+: (?:fatal )?(?:error|warning): .*\[([^]]*)\]$', re.M)
# A make rule's words: a backslash escapes the next character (a space in a path).
RULE_WORD = re.compile(r'(?:\\.|[^\s\\])+')
# QtTest's units each define a main function, through QTest's macros; checked together, they
# leave them out. The function is main, whose name the check leaves alone, and its insides come
# from Qt's header.
QTEST_PRELUDE = '''#include <QTest>
#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN
#define QTEST_MAIN(testClass)
#define QTEST_GUILESS_MAIN(testClass)
#define QTEST_APPLESS_MAIN(testClass)
'''


def Options(words, folder, file):
    """A compile command's compiler and options, without its output and input, and its output."""
    options = []
    output = None
    for index, word in enumerate(words):
        if index > 0 and words[index - 1] == '-o':
            output = word
        elif word not in ('-o', '-c') and os.path.normpath(os.path.join(folder, word)) != file:
            options.append(word)
    return options, output


class Unit:
    def __init__(self, entry, root):
        self.folder = entry['directory']
        self.file = os.path.normpath(os.path.join(self.folder, entry['file']))
        self.relative = os.path.relpath(self.file, root)
        self.qtest = bool(QTEST_FILE.search(self.relative))
        words = entry['arguments'] if 'arguments' in entry else shlex.split(entry['command'])
        self.command = shlex.join(words)
        self.options, output = Options(words, self.folder, self.file)
        self.dependencyFile = os.path.join(self.folder, output + '.d') if output else None
        self.dependencies = Dependencies(self.dependencyFile, self.folder) if output else None
        # Set when the build has not caught up with the unit: what it includes is not known.
        self.behind = False
        # The units that share their options, moc's include folder apart, can be parsed as one.
        self.mocIncludes = [word for word in self.options if MOC_INCLUDE.match(word)]
        self.bundleKey = (self.folder, self.qtest,
                          tuple(word for word in self.options if word not in self.mocIncludes))


def ProjectUnits(root, build):
    with open(os.path.join(build, 'compile_commands.json')) as f:
        entries = json.load(f)
    units = [Unit(entry, root) for entry in entries]
    # Leaves out moc's output and the like.
    return [unit for unit in units if PROJECT_FOLDERS.match(unit.relative)]


def Dependencies(dependencyFile, folder):
    """The files that a dependency file names as prerequisites, or None without one."""
    try:
        with open(dependencyFile) as f:
            words = RULE_WORD.findall(f.read().replace('\\\n', ' '))
    except OSError:
        return None
    targets = next((index for index, word in enumerate(words) if word.endswith(':')), None)
    if targets is None:
        return None
    files = []
    for word in words[targets + 1:]:
        if not word.endswith(':'):  # the empty rules of -MP
            word = re.sub(r'\\(.)', r'\1', word).replace('$$', '$')
            files.append(os.path.normpath(os.path.join(folder, word)))
    return files or None


class ModificationTimes:
    """The files' modification times, each file asked once: the units share most headers."""

    def __init__(self):
        self.times = {}

    def Of(self, file):
        if file not in self.times:
            try:
                self.times[file] = os.stat(file).st_mtime_ns
            except OSError:
                self.times[file] = None
        return self.times[file]


def Behind(unit, times):
    """Whether the unit's dependency file is older than a file it names."""
    written = times.Of(unit.dependencyFile)
    for file in unit.dependencies + [unit.file]:
        modified = times.Of(file)
        if modified is None or modified > written:
            return True
    return False


def Changed(unit, passed, times):
    """Whether the unit changed since its last pass, as recorded (or None)."""
    if passed is None or passed['command'] != unit.command or unit.dependencies is None \
            or unit.behind:
        return True
    return any(times.Of(file) >= passed['time'] for file in unit.dependencies + [unit.file])


def Pending(units, previous, times):
    """The units to check, the passes that still hold, and how many units are behind."""
    pending = []
    passes = {}
    behind = 0
    for unit in units:
        unit.behind = unit.dependencies is not None and Behind(unit, times)
        behind += unit.behind
        passed = previous.get(unit.file)
        if Changed(unit, passed, times):
            pending.append(unit)
        else:
            passes[unit.file] = passed
    return pending, passes, behind


def ConfigurationFiles(root, units):
    """The .clang-tidy files that clang-tidy may read for the units and their headers: the
    one at the top and any in a folder below it."""
    folders = set()
    for unit in units:
        for file in [unit.file] + (unit.dependencies or []):
            folder = os.path.dirname(file)
            while folder.startswith(root + os.sep) and folder not in folders:
                folders.add(folder)
                folder = os.path.dirname(folder)
    below = [os.path.join(folder, '.clang-tidy') for folder in sorted(folders)]
    return [os.path.join(root, '.clang-tidy')] + [file for file in below if os.path.isfile(file)]


def SetUp(clangTidy, files):
    """A fingerprint of what decides the outcome besides the units: the configuration, the
    checking script and the clang-tidy binary."""
    digest = hashlib.sha256()
    for file in files:
        with open(file, 'rb') as f:
            digest.update(f.read())
    binary = os.path.realpath(clangTidy)
    status = os.stat(binary)
    digest.update(f'{binary} {status.st_size} {status.st_mtime_ns}'.encode())
    return digest.hexdigest()


def ReadState(stateFile, setUp):
    """The units' passes that the last run recorded, if it ran with the same set-up."""
    try:
        with open(stateFile) as f:
            state = json.load(f)
        return state['units'] if state['setUp'] == setUp else {}
    except (OSError, ValueError, KeyError):
        return {}


class Record:
    """What passed, kept in the state file after every run of clang-tidy, so that a stopped
    check keeps it."""

    def __init__(self, stateFile, setUp, passes, runStart):
        self.stateFile = stateFile
        self.setUp = setUp
        self.passes = passes
        self.runStart = runStart

    def Pass(self, unit):
        self.passes[unit.file] = {'command': unit.command, 'time': self.runStart}

    def Drop(self, unit):
        self.passes.pop(unit.file, None)

    def Save(self):
        temporary = self.stateFile + '.new'
        with open(temporary, 'w') as f:
            json.dump({'setUp': self.setUp, 'units': self.passes}, f, indent=1, sort_keys=True)
        os.replace(temporary, self.stateFile)


def Jobs():
    level = os.environ.get('CTEST_PARALLEL_LEVEL', '')
    if level.isdigit() and int(level) > 0:
        return int(level)
    return len(os.sched_getaffinity(0))


def Bundles(units):
    """The units in groups that share a compile command, moc's include folder apart."""
    groups = {}
    for unit in units:
        groups.setdefault(unit.bundleKey, []).append(unit)
    return [sorted(group, key=lambda unit: unit.file) for group in groups.values()]


def EscapedPath(path):
    return re.sub(r'([][.+*?()^$|\\{}])', r'\\\1', path)


class Checker:
    """Runs clang-tidy on one unit as the build compiles it, or on several as one."""

    def __init__(self, clangTidy, build, configuration, scratch):
        self.clangTidy = clangTidy
        self.build = build
        self.configuration = configuration
        self.scratch = scratch
        self.bundles = 0

    def Command(self, units):
        if len(units) == 1:
            command = [self.clangTidy, '--quiet', '-p', self.build]
            if not units[0].qtest:
                command.append('--config=' + json.dumps(
                    {'InheritParentConfig': True, 'CheckOptions': NO_LOWER_METHODS}))
            command.append(units[0].file)
            return command
        return self.BundleCommand(units)

    @staticmethod
    def Run(command):
        """clang-tidy's exit status and output."""
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL, check=False)
        return result.returncode, shlex.join(command) + '\n' + result.stdout.decode(
            'utf-8', 'replace')

    def BundleCommand(self, units):
        """clang-tidy on a unit, written here, that includes the units: its compile command is
        theirs, with every unit's moc include folder; its configuration is .clang-tidy's, and
        shows what the check finds in the units as well as in the headers."""
        self.bundles += 1
        folder = os.path.join(self.scratch, str(self.bundles))
        os.mkdir(folder)
        source = os.path.join(folder, 'bundle.cpp')
        with open(source, 'w') as f:
            if units[0].qtest:
                f.write(QTEST_PRELUDE)
            f.writelines(f'#include "{unit.file}"\n' for unit in units)
        mocIncludes = []
        for unit in units:
            mocIncludes += [word for word in unit.mocIncludes if word not in mocIncludes]
        options = [word for word in units[0].options if word not in units[0].mocIncludes]
        options[1:1] = mocIncludes
        with open(os.path.join(folder, 'compile_commands.json'), 'w') as f:
            json.dump([{'directory': units[0].folder, 'file': source,
                        'arguments': options + ['-c', source]}], f)

        headers = self.configuration.get('HeaderFilterRegex') or ''
        files = '^(' + '|'.join(EscapedPath(unit.file) for unit in units) + ')$'
        # Inherited: the units' names are checked as the .clang-tidy beside them says.
        configuration = {'InheritParentConfig': True,
                         'Checks': self.configuration.get('Checks', ''),
                         'WarningsAsErrors': self.configuration.get('WarningsAsErrors', ''),
                         'HeaderFilterRegex': headers + '|' + files if headers else files}
        if not units[0].qtest:
            configuration['CheckOptions'] = NO_LOWER_METHODS
        return [self.clangTidy, '--quiet', '-p', folder,
                '--config=' + json.dumps(configuration), source]


def Verdict(units, status, output):
    """What a run on several units as one says: (failed, again), the units that the names it
    found fail, and the groups of units to check again where it did not compile; or None, when
    its findings can't be told apart, and each unit is checked alone."""
    if status == 0:
        return [], []
    diagnostics = [(os.path.normpath(file), check) for file, check in DIAGNOSTIC.findall(output)]
    broken = {file for file, check in diagnostics if not check.startswith(NAMING_CHECK)}
    files = {unit.file: unit for unit in units}
    if not diagnostics or not broken <= files.keys():
        return None
    if broken:
        alone = [files[file] for file in broken]
        others = [unit for unit in units if unit.file not in broken]
        return [], [[unit] for unit in alone] + ([others] if others else [])
    named = {file for file, check in diagnostics}
    known = set(files)
    for unit in units:
        known.update(unit.dependencies or [])
    if not named <= known:
        return None
    # A unit whose includes are not known fails with any name found beside it.
    failed = [unit for unit in units
              if unit.file in named or unit.dependencies is None or unit.behind
              or named.intersection(unit.dependencies)]
    return failed, []


def Outcome(group, status, output):
    """What a run of clang-tidy on a group of units says: the units that fail, and the groups of
    units to check again."""
    if len(group) == 1:
        return [group[0]] if status else [], []
    verdict = Verdict(group, status, output)
    return verdict if verdict is not None else ([], [[unit] for unit in group])


def Report(group, failed, output):
    if len(group) > 1:
        print(f'{len(failed)} of these {len(group)} translation units, checked as one, fail: '
              + ' '.join(unit.relative for unit in failed))
    print(output, end='' if output.endswith('\n') else '\n', flush=True)


def CheckAll(pending, checker, jobs, record):
    """Checks the units, jobs runs of clang-tidy at a time; the number of those that fail."""
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        running = {}

        def Start(group):
            running[pool.submit(Checker.Run, checker.Command(group))] = group

        # The largest first, so that no long run is left for the end.
        for group in sorted(Bundles(pending), key=len, reverse=True):
            Start(group)
        while running:
            done, _ = concurrent.futures.wait(running,
                                              return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                group = running.pop(future)
                status, output = future.result()
                failed, again = Outcome(group, status, output)
                for retry in again:
                    Start(retry)
                retried = {unit.file for retry in again for unit in retry}
                for unit in group:
                    if unit in failed or unit.file in retried:
                        record.Drop(unit)
                    else:
                        record.Pass(unit)
                if failed:
                    failures += len(failed)
                    Report(group, failed, output)
            record.Save()
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--clang-tidy', required=True)
    parser.add_argument('--root', required=True)
    parser.add_argument('--build', required=True)
    parser.add_argument('--state', required=True, help='what passed, kept between runs')
    args = parser.parse_args()

    # A file changed while its unit is checked is newer than this, and checked next time; the
    # margin covers file systems whose times are coarser than the clock's.
    runStart = time.time_ns() - 2 * 10**9
    root = os.path.abspath(args.root)
    units = ProjectUnits(root, args.build)
    qtestUnits = sum(1 for unit in units if unit.qtest)
    if qtestUnits == 0 or qtestUnits == len(units):
        sys.exit(f'No project files in {args.build}/compile_commands.json')
    with open(os.path.join(root, '.clang-tidy')) as f:
        configuration = yaml.safe_load(f)
    setUp = SetUp(args.clang_tidy, ConfigurationFiles(root, units) + [__file__])
    pending, passes, behind = Pending(units, ReadState(args.state, setUp), ModificationTimes())

    jobs = Jobs()
    print(f'Checking {len(pending)} of {len(units)} translation units on {jobs} cores; '
          'the others are unchanged since they passed.', flush=True)
    if behind:
        print(f'{behind} units are newer than their build, and are checked every time until '
              'it is built.', flush=True)
    with tempfile.TemporaryDirectory(prefix='naming-check-') as scratch:
        checker = Checker(args.clang_tidy, args.build, configuration, scratch)
        failures = CheckAll(pending, checker, jobs, Record(args.state, setUp, passes, runStart))
    if failures:
        sys.exit(f'Some names do not follow .clang-tidy: see above ({failures} of the '
                 f'{len(pending)} translation units checked).')
    print(f'Names checked in {len(pending)} of {len(units)} translation units, '
          f'{checker.bundles} times several as one.')


if __name__ == '__main__':
    main()
