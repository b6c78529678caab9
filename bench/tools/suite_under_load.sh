#!/usr/bin/env bash
# The whole test suite on a busy machine: two suites at once, each from its
# own build directory (BUILD and BUILD-load, the second configured and
# built here when needed), beside one busy loop per core, so the load is
# about three times the cores. ROUNDS rounds (default 2) one after the
# other. Prints each suite's wall time and result, the tests that failed,
# and the peak of the one-minute load average; the busy loops end with
# the script. Exits non-zero when a suite was not green.
#   bash bench/tools/suite_under_load.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build}
SECOND=$BUILD-load
ROUNDS=${ROUNDS:-2}
JOBS=$(nproc)
OUT=$(mktemp -d /tmp/vantrel-load.XXXXXX)

for dir in "$BUILD" "$SECOND"; do
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$dir" -j "$JOBS" >"$OUT/build-$(basename "$dir").log" 2>&1 ||
        { echo "the build in $dir failed: $OUT/build-$(basename "$dir").log" >&2; exit 1; }
done

BUSY=() SAMPLER=""
stop() {
    for pid in "${BUSY[@]}" $SAMPLER; do kill "$pid" 2>/dev/null || true; done
    wait "${BUSY[@]}" $SAMPLER 2>/dev/null || true
}
trap stop EXIT
trap 'exit 130' INT TERM
for _ in $(seq 1 "$JOBS"); do
    bash -c 'while :; do :; done' &
    BUSY+=($!)
done
# The one-minute load average every two seconds, one a line.
while :; do cut -d' ' -f1 /proc/loadavg; sleep 2; done >"$OUT/load" &
SAMPLER=$!

green=0
for round in $(seq 1 "$ROUNDS"); do
    pids=()
    for dir in "$BUILD" "$SECOND"; do
        (
            start=$(date +%s)
            rc=0
            (cd "$dir" && ctest -j "$JOBS" --output-on-failure) >"$OUT/round$round-$(basename "$dir").log" 2>&1 || rc=$?
            echo "$rc $(($(date +%s) - start))" >"$OUT/round$round-$(basename "$dir").result"
        ) &
        pids+=($!)
    done
    wait "${pids[@]}"
    for dir in "$BUILD" "$SECOND"; do
        log=$OUT/round$round-$(basename "$dir").log
        read -r rc seconds <"$OUT/round$round-$(basename "$dir").result"
        echo "round $round, $dir: $seconds s, $(grep -o '[0-9]*% tests passed.*' "$log" || echo "exit $rc")"
        grep -E '^\s+[0-9]+ - .*\((Failed|Timeout|Not Run|Exception)' "$log" || true
        [ "$rc" = 0 ] || green=1
    done
done
echo "peak one-minute load: $(sort -g "$OUT/load" | tail -n 1) on $JOBS cores"
echo "logs: $OUT"
exit $green
