#!/bin/bash
# A window mapped while the window manager is still starting, made certain: the manager is
# stopped (SIGSTOP) at a point of its start, a client starts and asks for its window to be
# mapped, and the manager is let go on (SIGCONT). The script then tells whether the window was
# managed and mapped, and whether it was once another client had been mapped after it.
#
# usage: bench/mapping/startup-race.sh [-r ROUNDS] [-m "openbox xfwm4 mutter"] [PROJECT1_BINARY]
#   -r  rounds of each case (default 3)
#   -m  which managers (default openbox and xfwm4, and mutter where it is installed)
#   The binary defaults to build/app/Project1 in the worktree.
#
# The points where the manager is stopped:
#   check  once it names its check window on the root (_NET_SUPPORTING_WM_CHECK), which
#          the end-to-end harness once took for ready
#   ready  once it has answered a request (it set the one desktop it was asked for), which
#          the harness waits for now
# The clients: xlogo, and Project1 with settings folders of its own and LC_ALL=de_DE.UTF-8.
set -u

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
rounds=3
managers="openbox xfwm4"
command -v mutter >/dev/null && managers="$managers mutter"
while getopts "r:m:h" option; do
    case $option in
    r) rounds=$OPTARG ;;
    m) managers=$OPTARG ;;
    *) sed -n '2,17p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
binary=$(realpath "${1:-$repo/build/app/Project1}")
[ -x "$binary" ] || { echo "startup-race: $binary is not built" >&2; exit 2; }
for tool in Xvfb xlogo xdotool xprop xwininfo dbus-run-session $managers; do
    command -v "$tool" >/dev/null || { echo "startup-race: $tool is missing" >&2; exit 2; }
done

scratch_root=$(mktemp -d /tmp/project1-startup-race.XXXXXX) || exit 1
# Each process group: the X server, the manager with its bus and what the bus started, the
# clients.
groups=()
stop_groups() {
    local i
    # The clients first, the X server last.
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
        kill -CONT -- "-${groups[i]}" 2>/dev/null
        kill -- "-${groups[i]}" 2>/dev/null
    done
    groups=()
}
cleanup() {
    # Only the script itself cleans up, not a subshell of it that ends.
    [ "$BASHPID" = "$$" ] || return
    stop_groups
    rm -rf "$scratch_root"
}
trap cleanup EXIT

# Polls a command for up to $1 seconds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.02
    done
}

has_check_window() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
answers() {
    xdotool set_num_desktops 1 2>/dev/null
    xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q '= 1$'
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The client's window: xlogo's by its instance name, the program's login window by its size.
client_window() {
    local pid=$1 kind=$2 id
    if [ "$kind" = xlogo ]; then
        xdotool search --classname '^early$' 2>/dev/null | head -1
        return
    fi
    for id in $(xdotool search --pid "$pid" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Width: 803' && { echo "$id"; return; }
    done
}
found() { window=$(client_window "$@"); [ -n "$window" ]; }

# The manager itself, dbus-run-session's child where it runs on a bus of its own.
manager_process() {
    local manager=$1 wrapper=$2 child
    [ "$manager" = openbox ] && { echo "$wrapper"; return; }
    # shellcheck disable=SC2013 # the file is one line of numbers
    for child in $(cat /proc/"$wrapper"/task/*/children 2>/dev/null); do
        [ "$(cat /proc/"$child"/comm 2>/dev/null)" = "$manager" ] && { echo "$child"; return; }
    done
}

# One case: writes "mapped-on-resume mapped-once-another-is", 0 or 1 each, to $result.
run_case() {
    local manager=$1 point=$2 kind=$3
    local scratch wm target client other window after_resume after_other
    scratch=$(mktemp -d "$scratch_root/case.XXXXXX") || return 1
    mkdir -p "$scratch"/{config,cache,data,runtime,system}
    chmod 700 "$scratch/runtime"
    # Xvfb picks a free display itself and names it once it accepts connections.
    setsid Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
        3>"$scratch/display" 2>"$scratch/Xvfb.log" &
    groups+=($!)
    within 30 grep -qs . "$scratch/display" || { echo "Xvfb named no display" >&2; return 1; }
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
    local environment=(XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
        XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime")
    local command
    case $manager in
    openbox) command=(openbox) ;;
    xfwm4) command=(dbus-run-session -- xfwm4 --compositor=off) ;;
    mutter) command=(dbus-run-session -- mutter --x11 --sm-disable) ;;
    esac
    setsid env "${environment[@]}" "${command[@]}" >/dev/null 2>&1 &
    wm=$!
    groups+=("$wm")
    within 30 has_check_window || { echo "$manager named no check window" >&2; return 1; }
    if [ "$point" = ready ]; then
        within 30 answers || { echo "$manager did not answer" >&2; return 1; }
    fi
    target=$(manager_process "$manager" "$wm")
    [ -n "$target" ] || { echo "no $manager process" >&2; return 1; }
    kill -STOP "$target"
    if [ "$kind" = xlogo ]; then
        setsid env "${environment[@]}" xlogo -name early >/dev/null 2>&1 &
    else
        setsid env XDG_CONFIG_HOME="$scratch/config" XDG_CONFIG_DIRS="$scratch/system" \
            XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
            LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
    fi
    client=$!
    groups+=("$client")
    # The client asks for the window to be mapped right after it has made it.
    within 60 found "$client" "$kind" || { echo "no $kind window" >&2; return 1; }
    sleep 1
    kill -CONT "$target"
    after_resume=0
    within 5 viewable "$window" && after_resume=1
    setsid env "${environment[@]}" xlogo -name other >/dev/null 2>&1 &
    other=$!
    groups+=("$other")
    after_other=0
    within 5 viewable "$window" && after_other=1
    echo "$after_resume $after_other" >"$result"
}

result=$scratch_root/result
printf '%-8s %-6s %-9s %7s %17s %23s\n' manager point client rounds "mapped on resume" \
    "mapped once another is"
for manager in $managers; do
    for point in check ready; do
        for kind in xlogo Project1; do
            done_rounds=0 resumed=0 released=0
            for _ in $(seq "$rounds"); do
                rm -f "$result"
                run_case "$manager" "$point" "$kind"
                stop_groups
                wait 2>/dev/null
                rm -rf "$scratch_root"/case.*
                [ -s "$result" ] || continue
                read -r a b <"$result"
                done_rounds=$((done_rounds + 1)) resumed=$((resumed + a)) released=$((released + b))
            done
            printf '%-8s %-6s %-9s %7s %17s %23s\n' "$manager" "$point" "$kind" "$done_rounds" \
                "$resumed" "$released"
        done
    done
done
