#!/bin/sh
# Makes packaging/screenshots/login-window.png, the screenshot that the AppStream metadata
# names: the login window of a built Project1 on an X server of its own, under openbox, on a
# plain grey desktop, with German formats, no settings of the user's, a clock set to 10:10 on
# the release day and a password being typed. The window is cut out with the desktop around it, which is widened
# to 16:9, the shape software centres show best, at the size the metadata gives.
#   tools/screenshot/make-screenshot.sh [BUILD FOLDER]   (default: build)
# Needs Xvfb, openbox, xdotool, xsetroot, ImageMagick and faketime (./setup.sh test installs
# them).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$(cd "${1:-$root/build}" && pwd)/app/Project1
output=$root/packaging/screenshots/login-window.png
size=1280x720
desktop_colour='#c8ccd0'
# A few seconds before 10:10, so that the clock shows it once the window is up.
moment='2026-12-18 10:09:57'

[ -x "$program" ] || { echo "$0: no $program: build the program first" >&2; exit 1; }
work=$(mktemp -d /tmp/project1-screenshot.XXXXXX)
server=
manager=
client=
finish() {
    for pid in $client $manager $server; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' HUP INT TERM

# within SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds.
within() {
    tries=$(($1 * 10))
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Xvfb takes the first free display and names it once it accepts connections.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" \
    2>"$work/Xvfb.log" &
server=$!
within 10 test -s "$work/display" || { cat "$work/Xvfb.log" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
within 10 xprop -root -notype _NET_SUPPORTING_WM_CHECK ||
    { cat "$work/openbox.log" >&2; exit 1; }
xsetroot -solid "$desktop_colour"

mkdir -m 700 "$work/config" "$work/system-config" "$work/runtime"
# The clock is faked, the times of files are not: faked, they would make fontconfig rebuild
# every cache, seconds long, and write them to the machine's own when run as root.
env LC_ALL=de_DE.UTF-8 XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/system-config" \
    XDG_RUNTIME_DIR="$work/runtime" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
    faketime -f "@$moment" "$program" >"$work/Project1.log" 2>&1 &
client=$!
within 20 xdotool search --onlyvisible --class '^Project1$' ||
    { echo "$0: no login window" >&2; cat "$work/Project1.log" >&2; exit 1; }
window=$(xdotool search --onlyvisible --class '^Project1$' | head -n 1)
# A password half typed, which the box shows masked.
xdotool windowactivate --sync "$window"
xdotool type --delay 50 secret
# Past the first ticks, and 10:10 on the clock.
sleep 3

eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$work/screen.png"
mkdir -p "$(dirname "$output")"
# The window's rectangle holds the desktop where the ellipse leaves it; the desktop's colour
# widens it to the screenshot's size.
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
    -background "$desktop_colour" -gravity center -extent "$size" -strip "$output"
echo "$output"
