#!/bin/bash
# Resident-memory soak of Project1 in three states, run side by side, each on an Xvfb of its own:
#   login    LC_ALL=de_DE.UTF-8, left alone at the login window
#   content  LC_ALL=de_DE.UTF-8, the demonstration password typed, the content window open
#   failing  LC_ALL=en_US.UTF-8 under faketime from 01:00:00, so that every tick fails: four
#            message boxes open, the rest of the failures go to standard error
#
# usage: bench/soak/soak.sh [-d MINUTES] [-o FOLDER] [-s "login content failing"]
#                           [-D FIRST_DISPLAY] [-t KIB_PER_MIN] [PROJECT1_BINARY]
#   -d  how long each state runs, in minutes (default 120; 3 is enough to try it out)
#   -o  output folder (default /tmp/project1-soak-<UTC time>)
#   -s  which states to run (default all three)
#   -D  display number of the first state; the others take the next ones (default 91)
#   -t  slope below which a half counts as flat, KiB a minute (default 0.1)
#   The binary defaults to build-soak/app/Project1 in the worktree, built first when missing.
#
# It writes, in the output folder, for each state:
#   STATE.csv         minute,elapsed_s,utc,vmrss_kib,rss_anon_kib,rss_file_kib,vmhwm_kib,stderr_bytes
#                     sampled at the start and then every minute from /proc/PID/status
#   STATE.stderr      the program's standard error (STATE.stdout its standard output)
#   STATE-start.png   the screen once the state is set up; STATE.log what the set-up saw
# and summary.txt (also printed): VmRSS at the start, 5, 30, 60, 90, 120 minutes and at the end,
# the growth per minute over each half (least squares; the first half from minute 5 on, to
# leave out the start-up), and whether the state levelled off: the second half's slope below
# a quarter of the first's, or below the threshold. RSS moves in whole 4 KiB pages, so over an
# hour a single page reads as 0.07 KiB a minute.
set -u

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

minutes=120
out=""
states="login content failing"
first_display=91
flat=0.1
while getopts "d:o:s:D:t:h" option; do
    case $option in
    d) minutes=$OPTARG ;;
    o) out=$OPTARG ;;
    s) states=$OPTARG ;;
    D) first_display=$OPTARG ;;
    t) flat=$OPTARG ;;
    *) sed -n '2,27p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
binary=${1:-$repo/build-soak/app/Project1}

case $minutes in
'' | *[!0-9]*) echo "soak: the duration must be whole minutes, not '$minutes'" >&2; exit 2 ;;
esac
# The failing state needs the faked hour to keep one digit (01:00 to 09:59).
if [ "$minutes" -lt 1 ] || [ "$minutes" -gt 530 ]; then
    echo "soak: the duration must be 1 to 530 minutes, so that the faked clock stays before 10:00" >&2
    exit 2
fi

if [ ! -x "$binary" ]; then
    if [ $# -gt 0 ]; then
        echo "soak: $binary is not an executable" >&2
        exit 2
    fi
    echo "soak: building $binary"
    cmake -S "$repo" -B "$repo/build-soak" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
        cmake --build "$repo/build-soak" --parallel 8 --target Project1 >/dev/null || exit 1
fi
binary=$(realpath "$binary")
# Qt names the windows after the executable, so the window search goes by its file name.
window_name=$(basename "$binary")

for tool in Xvfb xdotool faketime import xwininfo; do
    command -v "$tool" >/dev/null || { echo "soak: $tool is missing (./setup.sh test installs it)" >&2; exit 2; }
done
for locale in de_DE en_US; do
    locale -a | grep -qi "^$locale.utf-\?8$" ||
        { echo "soak: locale $locale.UTF-8 is missing (locale-gen)" >&2; exit 2; }
done

[ -n "$out" ] || out=/tmp/project1-soak-$(date -u +%Y%m%dT%H%M%SZ)
mkdir -p "$out" || exit 1
out=$(realpath "$out")

# Where the login window's parts are on a 1280x1024 screen (tests/e2e/LoginWindowLayout.h).
password_box="341 511"
enter_button="393 554"

pids_to_end=()
end_all() {
    local pid
    for pid in "${pids_to_end[@]}"; do kill "$pid" 2>/dev/null; done
}
trap 'end_all; exit 130' INT TERM HUP

# The first child of a process: faketime runs the program as its child.
first_child() {
    local children
    read -r children _ <"/proc/$1/task/$1/children" 2>/dev/null
    echo "${children:-}"
}

field_kib() { awk -v key="$1:" '$1 == key { print $2 }' "$2" 2>/dev/null; }

visible_windows() { xdotool search --onlyvisible --name "^$window_name\$" 2>/dev/null | sort; }

wait_for() { # seconds, command...: polls the command every 0.2 s
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

run_state() {
    local state=$1 display=$2
    local log=$out/$state.log csv=$out/$state.csv
    local config runtime xvfb launcher pid=""
    config=$(mktemp -d /tmp/project1-soak-config.XXXXXX)
    runtime=$(mktemp -d /tmp/project1-soak-runtime.XXXXXX)
    export DISPLAY=:$display

    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$out/$state-xvfb.log" 2>&1 &
    xvfb=$!
    if ! wait_for 15 xdpyinfo >/dev/null 2>&1; then
        echo "$state: Xvfb :$display did not start (see $state-xvfb.log)" | tee -a "$log" >&2
        kill $xvfb 2>/dev/null
        return 1
    fi

    local -a command=("$binary")
    local locale=de_DE.UTF-8
    if [ "$state" = failing ]; then
        locale=en_US.UTF-8
        # A running clock from 01:00:00; the monotonic clock stays real, or the timers would
        # drift, and so do the times of files (NO_FAKE_STAT), or fontconfig would rebuild
        # every cache at the start and write them to the machine's own when run as root.
        command=(faketime '2026-12-18 01:00:00' "$binary")
    fi
    # Settings folders of its own, the system's too, so that the demonstration password holds.
    env -u LANG -u LC_TIME LC_ALL=$locale XDG_CONFIG_HOME="$config" \
        XDG_CONFIG_DIRS="$config/system" XDG_RUNTIME_DIR="$runtime" \
        QT_QPA_PLATFORM=xcb FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
        "${command[@]}" >"$out/$state.stdout" 2>"$out/$state.stderr" &
    launcher=$!
    pid=$launcher
    if [ "$state" = failing ]; then
        has_child() { [ -n "$(first_child $launcher)" ]; }
        wait_for 10 has_child
        pid=$(first_child $launcher)
    fi
    echo "$state: display :$display, $locale, launcher $launcher, program pid ${pid:-?}" >>"$log"
    trap 'kill $pid $launcher $xvfb 2>/dev/null; exit 143' TERM
    local ok=1
    any_window() { [ -n "$(visible_windows)" ]; }
    if [ -z "$pid" ] || ! wait_for 30 any_window; then
        echo "$state: the login window did not appear" >>"$log"
        ok=0
    fi
    local login
    login=$(visible_windows)
    echo "$state: login window $login" >>"$log"

    if [ $ok = 1 ] && [ "$state" = content ]; then
        xdotool mousemove $password_box click 1 sleep 0.3 type --delay 40 0123456789
        sleep 0.3
        xdotool mousemove $enter_button click 1
        # The password check takes a moment; then the content window takes the login window's place.
        content_shown() { local w; w=$(visible_windows); [ -n "$w" ] && [ "$w" != "$login" ]; }
        if wait_for 30 content_shown; then
            local window
            window=$(visible_windows)
            echo "$state: content window $window" >>"$log"
            xwininfo -id "$window" | sed -n 's/^ *\(Absolute\|Width\|Height\|Map State\)/  \1/p' >>"$log"
        else
            echo "$state: the content window did not appear; windows now: $(visible_windows)" >>"$log"
            ok=0
        fi
    fi
    if [ $ok = 1 ] && [ "$state" = failing ]; then
        four_boxes() { [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 5 ]; }
        if wait_for 30 four_boxes; then
            sleep 3
        else
            echo "$state: fewer than four message boxes appeared" >>"$log"
        fi
        echo "$state: visible windows of the program: $(xdotool search --onlyvisible --pid "$pid" | wc -l)" >>"$log"
    fi
    import -display ":$display" -window root "$out/$state-start.png" 2>>"$log"

    echo "minute,elapsed_s,utc,vmrss_kib,rss_anon_kib,rss_file_kib,vmhwm_kib,stderr_bytes" >"$csv"
    local start=$SECONDS minute=0 status=/proc/$pid/status
    while [ $minute -le "$minutes" ]; do
        local wake=$((start + 60 * minute))
        while [ $SECONDS -lt $wake ]; do sleep 1; done
        if [ ! -r "$status" ]; then
            echo "$state: the program ended before minute $minute" >>"$log"
            break
        fi
        printf '%d,%d,%s,%s,%s,%s,%s,%s\n' $minute $((SECONDS - start)) "$(date -u +%H:%M:%S)" \
            "$(field_kib VmRSS "$status")" "$(field_kib RssAnon "$status")" \
            "$(field_kib RssFile "$status")" "$(field_kib VmHWM "$status")" \
            "$(stat -c %s "$out/$state.stderr")" >>"$csv"
        minute=$((minute + 1))
    done
    echo "$state: ended $(date -u +%H:%M:%S) UTC; standard error: $(wc -l <"$out/$state.stderr") lines, the last: $(tail -n 1 "$out/$state.stderr")" >>"$log"

    kill "$pid" 2>/dev/null
    gone() { [ ! -e "/proc/$pid" ]; }
    wait_for 10 gone || kill -KILL "$pid" 2>/dev/null
    wait $launcher 2>/dev/null
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null
    rm -rf "$config" "$runtime"
}

summarise() { # state
    awk -F, -v state="$1" -v flat="$flat" '
        NR > 1 && $4 != "" { n++; m[n] = $1; r[n] = $4 }
        function at(minute,   i) { for (i = 1; i <= n; i++) if (m[i] == minute) return r[i]; return "-" }
        function slope(from, to,   i, k, sx, sy, sxx, sxy) {
            for (i = 1; i <= n; i++) if (m[i] >= from && m[i] <= to) {
                k++; sx += m[i]; sy += r[i]; sxx += m[i] * m[i]; sxy += m[i] * r[i]
            }
            if (k < 2) return "nan"
            return (k * sxy - sx * sy) / (k * sxx - sx * sx)
        }
        END {
            if (n < 2) { printf "%-8s no samples\n", state; exit }
            last = m[n]; from = last >= 10 ? 5 : 0; mid = int((from + last) / 2)
            a = slope(from, mid); b = slope(mid, last)
            level = (b <= flat || (a > 0 && b < a / 4)) ? "yes" : "no"
            printf "%-8s %7s %7s %7s %7s %7s %7s %7s(%d) %9.3f %9.3f  %s\n", state, at(0), at(5),
                at(30), at(60), at(90), at(120), r[n], last, a, b, level
        }' "$out/$1.csv"
}

echo "soak: $minutes minutes of '$states' with $binary, output in $out"
display=$first_display
state_jobs=()
for state in $states; do
    case $state in
    login | content | failing) ;;
    *) echo "soak: no state '$state'" >&2; exit 2 ;;
    esac
    run_state "$state" $display &
    state_jobs+=($!)
    pids_to_end+=($!)
    display=$((display + 1))
done
wait "${state_jobs[@]}"

{
    echo "Project1 soak, $minutes minutes, $(date -u +%Y-%m-%d), binary $binary ($(git -C "$repo" rev-parse --short HEAD 2>/dev/null))"
    echo "VmRSS in KiB; slopes in KiB a minute over the first half (from minute 5) and the second half"
    printf "%-8s %7s %7s %7s %7s %7s %7s %10s %9s %9s  %s\n" state start 5min 30min 60min 90min \
        120min "end(min)" slope1 slope2 "levels off"
    for state in $states; do summarise "$state"; done
    echo
    for state in $states; do cat "$out/$state.log"; done
} | tee "$out/summary.txt"
