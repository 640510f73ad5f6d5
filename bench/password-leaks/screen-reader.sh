#!/bin/bash
# What the Orca screen reader says while a password is typed into the login window's password
# box and BackSpace is pressed, and whether it said any character of it.
#
# usage: bench/password-leaks/screen-reader.sh [PROJECT1_BINARY]   (default build/app/Project1)
#
# It starts, each a process of its own ended by the script: an Xvfb, openbox (which gives the
# window the keyboard), a private D-Bus session with its AT-SPI bus, Orca with speech-dispatcher
# and espeak-ng (no sound device needed: Orca's debug log records what it asks to say), and the
# program with its own settings folders. It prints one "SPEECH:" line for each utterance, then
# "leaked: none" or the characters spoken, and exits 1 when some were.
# Needs: orca speech-dispatcher espeak-ng xvfb openbox xdotool dbus at-spi2-core.
# It takes some 25 seconds, mostly waiting for Orca, which is why it is no test.
set -u

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
binary=${1:-$repo/build/app/Project1}
password=4738ψ
[ -x "$binary" ] || { echo "screen-reader: no program at $binary" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/project1-speech-XXXXXX")
started=()
finish() {
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null && wait "${started[i]}" 2>/dev/null
    done
    rm -rf "$work"
}
trap finish EXIT

# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_for() {
    for _ in $(seq "$2"); do eval "$1" && return 0; sleep 0.1; done
    echo "screen-reader: timed out waiting for: $1" >&2
    exit 1
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
started+=($!)
wait_for '[ -s "$work/display" ]' 100
export DISPLAY=:$(head -n1 "$work/display")
openbox >/dev/null 2>&1 &
started+=($!)

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$work/app-config" \
    "$work/app-system"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogDir "$work"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "pulse,alsa,oss,libao"
CONF

dbus-daemon --session --nofork --print-address=4 4>"$work/bus" >/dev/null 2>&1 &
started+=($!)
wait_for '[ -s "$work/bus" ]' 100
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
started+=($!)
wait_for 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1' 100
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true
orca --debug-file="$work/orca.debug" -u "$work/orca-prefs" >/dev/null 2>&1 &
started+=($!)
wait_for 'grep -q "Screen reader on" "$work/orca.debug" 2>/dev/null' 300

XDG_CONFIG_HOME=$work/app-config XDG_CONFIG_DIRS=$work/app-system \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$work/program.log" 2>&1 &
started+=($!)
program=$!
wait_for 'xdotool search --onlyvisible --pid $program >/dev/null 2>&1' 100
# Orca speaks the window first, once it is shown and active.
wait_for 'grep -q "SPEECH OUTPUT: .* frame" "$work/orca.debug"' 150
sleep 1
xdotool type --delay 400 "$password"
xdotool key BackSpace
# What Orca says of the last key comes a moment after it.
sleep 3

spoken=$(grep "SPEECH OUTPUT: '" "$work/orca.debug" |
    sed "s/.*SPEECH OUTPUT: '\(.*\)'[[:space:]]*[[{].*/\1/")
printf '%s\n' "$spoken" | sed 's/^/SPEECH: /'
# What it said but its start, the window and the box.
typing=$(printf '%s\n' "$spoken" | grep -v -E '^Screen reader on\.$| frame\.$| password text\.$')
said=$(printf '%s' "$typing" | grep -o "[$password]" | sort -u | tr -d '\n')
if [ -n "$said" ]; then
    echo "leaked: $said"
    exit 1
fi
echo "leaked: none"
