#!/bin/sh
# Sets up a Debian 12 machine for Project1 and builds it into build/.
#   ./setup.sh run    install what the program needs, build it and start it
#   ./setup.sh test   install what the tests need too, build and run every test; then again
#                     built with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/;
#                     then the fuzzers, built with clang++ in build-fuzz/, for a few seconds each
set -eu
cd "$(dirname "$0")"

build_packages="g++ cmake make pkg-config qt6-base-dev qt6-qpa-plugins libsodium-dev libicu-dev libxcb1-dev"
font_packages="fonts-dejavu-core fonts-liberation fonts-hosny-amiri fonts-wqy-microhei"
# The picture generator, which the tests run, needs libjpeg and draws in Noto faces; the program
# itself only falls back on Noto where Amiri is missing.
# clang and its runtimes build the fuzzers (libFuzzer and the sanitizers come with them).
test_packages="clang libclang-rt-dev xvfb xauth xdotool imagemagick openbox faketime x11-utils x11-xserver-utils desktop-file-utils appstream clang-format clang-tidy qt6-wayland picom wmctrl xfwm4 fluxbox xfconf dbus-daemon dbus-x11 libjpeg-dev fonts-noto-core dpkg-dev lintian man-db python3-pyatspi at-spi2-core qt6-base-private-dev xclip ibus ibus-libpinyin"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Installing packages needs root: run this as root, or install sudo." >&2
        exit 1
    fi
}

# Only missing packages are installed, so a set-up machine needs no root and no network.
install_packages() {
    missing=""
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# The number of parallel jobs: CMake's and CTest's own variables, else every core.
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
test_jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# build FOLDER [CMAKE OPTION...]
build() {
    folder=$1
    shift
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$folder" --parallel "$build_jobs"
}

case "${1:-}" in
run)
    # The windows need a display: without one the build is still done, and the program is
    # not started, rather than fail.
    no_display=""
    [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && no_display=yes
    [ -n "$no_display" ] && echo "Neither DISPLAY nor WAYLAND_DISPLAY is set: building only, Project1 will not be started." >&2
    install_packages $build_packages $font_packages
    # Only the program and access-digest; the same folder may hold the tests' build.
    build build -DBUILD_TESTING=OFF
    if [ -n "$no_display" ]; then
        echo "Built build/app/Project1. It needs a display: start it from a desktop session, or with DISPLAY set to an X server." >&2
        exit 1
    fi
    exec build/app/Project1
    ;;
test)
    install_packages $build_packages $font_packages $test_packages
    build build -DBUILD_TESTING=ON -DREQUIRE_TEST_TOOLS=ON
    build build-asan -DBUILD_TESTING=ON -DREQUIRE_TEST_TOOLS=ON -DSANITIZE=ON
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DFUZZING=ON
    # The sanitized run goes ahead when the normal one fails: it tells more about the cause.
    # The naming check keeps every core busy, which would slow the timed tests beside it: it
    # runs last, on its own.
    status=0
    ctest --test-dir build --output-on-failure --parallel "$test_jobs" -LE naming || status=1
    ctest --test-dir build-asan --output-on-failure --parallel "$test_jobs" -LE naming || status=1
    ctest --test-dir build-fuzz --output-on-failure --parallel "$test_jobs" || status=1
    ctest --test-dir build --output-on-failure -L naming --no-tests=error || status=1
    exit $status
    ;;
*)
    echo "usage: $0 run | test" >&2
    exit 2
    ;;
esac
