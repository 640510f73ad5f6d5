#!/bin/bash
# Whether a password typed into the login window's password box can be found in a core dump of
# the program: gdb's gcore of the running program, then the kernel's core when it ends on
# SIGABRT; and a dump that includes what the program excludes from dumps. Each is searched for the password whole, as UTF-8, UTF-16 and UTF-32.
#
# usage: bench/password-leaks/core-dump.sh [-e] [-c] [PROJECT1_BINARY]   (default build/app/Project1)
#   -e  click ENTER before the dumps, so that the password is checked (and refused) first
#   -c  then clear the box (Ctrl+A, BackSpace) before the dumps: no copy may be left anywhere
#
# The kernel's core is written only where /proc/sys/kernel/core_pattern names a plain file (as
# Debian's "core" does, and not a pipe to systemd-coredump); the script changes no setting of the
# machine, and works in a temporary folder that it removes. Needs: xvfb xdotool gdb python3.
set -u

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
checked=""
cleared=""
[ "${1:-}" = -e ] && { checked=1; shift; }
[ "${1:-}" = -c ] && { cleared=1; shift; }
binary=$(realpath -e "${1:-$repo/build/app/Project1}" 2>/dev/null)
password=Zq9Xw7Vb3K
[ -x "$binary" ] || { echo "core-dump: no program at ${1:-$repo/build/app/Project1}" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/project1-core-XXXXXX")
started=()
finish() {
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null && wait "${started[i]}" 2>/dev/null
    done
    rm -rf "$work"
}
trap finish EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
mkdir -p "$work/config" "$work/system" "$work/dumps"
cd "$work/dumps"
(ulimit -c unlimited; exec env XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/system" \
    "$binary" >"$work/program.log" 2>&1) &
program=$!
started+=($program)
for _ in $(seq 100); do xdotool search --onlyvisible --pid $program >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1
# The password box's middle, as the login window is designed; a click gives it the keyboard.
xdotool mousemove 341 512 click 1
xdotool type --delay 30 "$password"
# ENTER, and the message's OK by the keyboard once it shows.
[ -n "$checked" ] && xdotool mousemove 393 554 click 1 && sleep 2 && xdotool key Return
[ -n "$cleared" ] && xdotool mousemove 341 512 click 1 key ctrl+a BackSpace
sleep 1
gcore -o "$work/dumps/gcore" $program >/dev/null 2>&1
# The same with the mappings the program excludes from dumps: what a debugger attached as root
# would see. Only there can a password still held in the box's locked buffer show.
gdb -batch -p $program -ex 'set dump-excluded-mappings on' -ex "gcore $work/dumps/gcore-all" \
    >/dev/null 2>&1
kill -ABRT $program
wait $program 2>/dev/null

echo "password $password${checked:+, checked}${cleared:+, cleared}, program $binary"
for dump in "$work"/dumps/gcore.* "$work"/dumps/gcore-all "$work"/dumps/core*; do
    [ -f "$dump" ] || continue
    python3 - "$dump" "$password" <<'PY'
import os, sys
dump, password = sys.argv[1], sys.argv[2]
data = open(dump, "rb").read()
counts = {name: data.count(password.encode(name)) for name in ("utf-8", "utf-16-le", "utf-32-le")}
print("%-12s %4d MiB: %s" % (os.path.basename(dump).split(".")[0], len(data) >> 20,
                             ", ".join("%s %d" % item for item in counts.items())))
PY
done
