#!/bin/sh
# Runs a fuzzer for a few seconds from its seeds, as a test.
#   run-fuzzer.sh FUZZER SEEDS SECONDS [REGRESSIONS]
# The inputs in the folder REGRESSIONS, ones that found a fault, are run once each first,
# whatever their size. What the fuzzer finds goes to a temporary folder, never to the seeds:
# new inputs are dropped at the end, and a finding is kept and named, with the fuzzer's
# report above it.
set -eu
fuzzer=$1
seeds=$2
seconds=$3
regressions=${4:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/Project1-fuzz.XXXXXX")
mkdir "$work/corpus"
if [ -n "$regressions" ] && [ -d "$regressions" ]; then
    for input in "$regressions"/*; do
        [ -e "$input" ] || continue
        "$fuzzer" -artifact_prefix="$work/" "$input" || {
            echo "$(basename "$fuzzer") fails on $input, an input that failed before" >&2
            rm -rf "$work"
            exit 1
        }
    done
fi
# The time limit of one input is generous, for a busy machine; a hang is a finding too.
"$fuzzer" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$seeds" || {
    echo "$(basename "$fuzzer") found a fault; its input is kept in $work:" >&2
    ls "$work" >&2
    exit 1
}
rm -rf "$work"
