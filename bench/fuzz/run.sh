#!/bin/sh
# Runs the fuzzers of tests/fuzz side by side for as long as one likes.
#   bench/fuzz/run.sh [--minutes N] [--forks N] [--out FOLDER] [NAME...]
# NAME is settings-roundtrip, digest or description; all three without one. Each runs for N
# minutes (30) in N forked processes (1), from its seeds and the corpus that an earlier run
# left in FOLDER/NAME/corpus (FOLDER is build-fuzz/fuzz-runs), and goes on after a finding.
# The tree build-fuzz is configured with clang++ and built first. At the end each fuzzer's
# last status line (executions, coverage cov:, features ft:) and its findings are printed;
# the findings stay in FOLDER/NAME/findings, its log in FOLDER/NAME/log.
set -eu
cd "$(dirname "$0")/../.."
minutes=30
forks=1
out=build-fuzz/fuzz-runs
while [ $# -gt 0 ]; do
    case $1 in
    --minutes) minutes=$2; shift 2 ;;
    --forks) forks=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -*) echo "usage: $0 [--minutes N] [--forks N] [--out FOLDER] [NAME...]" >&2; exit 2 ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || set -- settings-roundtrip digest description

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DFUZZING=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# At most 8 compilers at once: the machine may be shared.
cmake --build build-fuzz --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-8}" >/dev/null

mkdir -p "$out"
out=$(cd "$out" && pwd)
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
for name in "$@"; do
    fuzzer=$PWD/build-fuzz/tests/fuzz/fuzz-$name
    seeds=$PWD/tests/fuzz/corpus/$name
    [ -x "$fuzzer" ] && [ -d "$seeds" ] || { echo "no fuzzer $name" >&2; exit 2; }
    mkdir -p "$out/$name/corpus" "$out/$name/findings"
    # In fork mode the fuzzer works in its folder: it leaves its processes' logs there.
    (cd "$out/$name" && exec "$fuzzer" -fork="$forks" -ignore_crashes=1 -ignore_timeouts=1 \
        -ignore_ooms=1 -timeout=60 -max_total_time=$((minutes * 60)) \
        -artifact_prefix="$out/$name/findings/" corpus "$seeds" >log 2>&1) &
done
echo "Fuzzing $* for $minutes minutes in $out"
wait

for name in "$@"; do
    echo "$name: $(grep -a 'cov:' "$out/$name/log" | tail -n 1)"
    for finding in "$out/$name/findings"/*; do
        [ -e "$finding" ] && echo "  $(basename "$finding"): $(od -An -tx1 -v "$finding" | tr -d ' \n' | cut -c1-160)"
    done
done
