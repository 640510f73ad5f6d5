#!/bin/bash
# Where the wrong-password box shows up under window managers that the end-to-end tests do
# not start (kwin_x11, mutter), and under those that they do, for comparison. Each run starts
# an Xvfb of its own, the manager, and Project1 with folders of its own; types a wrong
# password, and once the box's frame has stayed in one place for a second, prints its
# geometry and its centre's offset from the screen's. A measurement, not a test: CTest does
# not run it.
#
# usage: bench/message-box/centring.sh [-r RUNS] [-m "kwin_x11 mutter"] [PROJECT1_BINARY]
#   -r  runs under each manager (default 5)
#   -m  which managers (default kwin_x11 and mutter, those that are installed; openbox,
#       xfwm4 and fluxbox work too)
#   The binary defaults to build/app/Project1 in the worktree.
set -u

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
runs=5
managers=""
for manager in kwin_x11 mutter; do
    command -v "$manager" >/dev/null && managers="$managers $manager"
done
while getopts "r:m:h" option; do
    case $option in
    r) runs=$OPTARG ;;
    m) managers=$OPTARG ;;
    *) sed -n '2,13p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
binary=$(realpath "${1:-$repo/build/app/Project1}")
[ -x "$binary" ] || { echo "centring: $binary is not built" >&2; exit 2; }
for tool in Xvfb xdotool xprop xwininfo dbus-run-session $managers; do
    command -v "$tool" >/dev/null || { echo "centring: $tool is missing" >&2; exit 2; }
done

screen_width=1280
screen_height=1024
scratch_root=$(mktemp -d /tmp/project1-centring.XXXXXX) || exit 1
# Each process group: the X server, the manager with its bus, the program.
groups=()
stop_groups() {
    local i
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
        kill -- "-${groups[i]}" 2>/dev/null
    done
    groups=()
}
cleanup() {
    [ "$BASHPID" = "$$" ] || return
    stop_groups
    [ -n "${KEEP_SCRATCH:-}" ] || rm -rf "$scratch_root"
}
trap cleanup EXIT

# Polls a command for up to $1 seconds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.05
    done
}

answers() {
    xdotool set_num_desktops 1 2>/dev/null
    xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q '= 1$'
}

# "x y width height" of a window, its frame's extents added where it has them.
frame_of() {
    local info extents left=0 right=0 top=0 bottom=0
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    local x y w h
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    w=$(awk '/Width:/ {print $NF}' <<<"$info")
    h=$(awk '/Height:/ {print $NF}' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
    if [[ $extents == *=* ]]; then
        IFS=', ' read -r left right top bottom <<<"${extents#*= }"
    fi
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# The program's visible windows other than the login window, of a message box's size.
message_box() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [ "$id" = "$2" ] && continue
        read -r _ _ w h <<<"$(frame_of "$id")"
        [ -n "${w:-}" ] && [ "$w" -lt 420 ] && [ "$h" -lt 240 ] && { echo "$id"; return 0; }
    done
    return 1
}

login_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Width: 803' && { echo "$id"; return 0; }
    done
    return 1
}

one_run() {
    local manager=$1 run=$2 scratch="$scratch_root/$1-$2" display_number
    mkdir -p "$scratch"/{home,config,dirs,cache,data,runtime} && chmod 700 "$scratch/runtime"
    export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_CONFIG_DIRS="$scratch/dirs"
    export XDG_CACHE_HOME="$scratch/cache" XDG_DATA_HOME="$scratch/data"
    export XDG_RUNTIME_DIR="$scratch/runtime"
    setsid Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 \
        "${screen_width}x${screen_height}x24" 3>"$scratch/display" 2>"$scratch/Xvfb.log" &
    groups+=($!)
    within 20 grep -qs . "$scratch/display" || { echo "$manager $run: no Xvfb"; return 1; }
    display_number=$(head -1 "$scratch/display")
    export DISPLAY=":$display_number"
    case $manager in
    mutter) setsid dbus-run-session -- mutter --x11 --replace --sm-disable \
        >"$scratch/manager.log" 2>&1 & ;;
    xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off >"$scratch/manager.log" 2>&1 & ;;
    *) setsid dbus-run-session -- "$manager" >"$scratch/manager.log" 2>&1 & ;;
    esac
    groups+=($!)
    within 60 answers || { echo "$manager $run: the manager did not answer"; return 1; }
    xdotool set_num_desktops 1 2>/dev/null
    setsid "$binary" >"$scratch/program.log" 2>&1 &
    local pid=$!
    groups+=($pid)
    local login box
    within 30 login_window "$pid" >/dev/null || { echo "$manager $run: no login window"; return 1; }
    login=$(login_window "$pid")
    read -r lx ly _ _ <<<"$(xwininfo -id "$login" | awk '/Absolute upper-left/ {printf "%s ", $NF}')"
    # The password box and the Enter button, in the login window's own coordinates.
    xdotool mousemove $((lx + 4 + 192 + 60)) $((ly + 24 + 360 + 13)) click 1
    xdotool key ctrl+a type 123456789
    xdotool mousemove $((lx + 4 + 264 + 40)) $((ly + 24 + 400 + 16)) click 1
    within 20 message_box "$pid" "$login" >/dev/null || { echo "$manager $run: no box"; return 1; }
    box=$(message_box "$pid" "$login")
    # Settled: the same frame twice, a second apart.
    local before="" now
    now=$(frame_of "$box")
    local deadline=$((SECONDS + 10))
    while [ "$now" != "$before" ] && [ $SECONDS -lt $deadline ]; do
        before=$now
        sleep 1
        now=$(frame_of "$box")
    done
    read -r x y w h <<<"$now"
    local dx=$((x + (w - 1) / 2 - (screen_width - 1) / 2))
    local dy=$((y + (h - 1) / 2 - (screen_height - 1) / 2))
    printf '%-9s run %d: frame %d,%d %dx%d  extents %s  centre offset %+d,%+d\n' \
        "$manager" "$run" "$x" "$y" "$w" "$h" \
        "$(xprop -id "$box" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/.*not found.*/none/')" \
        "$dx" "$dy"
}

for manager in $managers; do
    for ((run = 1; run <= runs; run++)); do
        one_run "$manager" "$run"
        stop_groups
    done
done
