#!/usr/bin/env bash
# The latency probe: runs tessaly-headless on the demo camera with --trace on this display (or, without
# one, on a private Xvfb) and prints how long a frame waits from being queued for the frame thread to its
# cursor call, as p50, p99 and max in microseconds, from the trace's "latency QUEUED CALLED TAKEN" lines:
# the whole wait, the part spent waking the frame thread (the scheduler's), and the frame path's part.
#
#   bench/latency-probe.sh [BUILD_DIR] [SECONDS]     (default: build, 10 seconds)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build}
seconds=${2:-10}
headless="$build/tools/tessaly-headless/tessaly-headless"
[[ -x $headless ]] || { echo "no $headless: build the project first" >&2; exit 1; }

run() {
    "$headless" --demo --trace --seconds "$seconds"
}
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
if [[ -n ${DISPLAY:-} ]]; then
    run >"$trace"
else
    export -f run
    export headless seconds
    "$repo/platform/linux/tests/run-under-xvfb.sh" bash -c run >"$trace"
fi

python3 - "$trace" <<'PY'
import sys
rows = [line.split() for line in open(sys.argv[1])]
rows = [[int(v) for v in r[2:5]] for r in rows if r[1:2] == ["latency"]]
if not rows:
    sys.exit("no cursor calls traced: did the demo camera track?")
def show(what, values):
    values = sorted(values)
    pct = lambda p: values[min(len(values) - 1, int(p / 100 * len(values)))]
    print(f"{what:<34} p50 {pct(50):>6} us   p99 {pct(99):>6} us   max {values[-1]:>6} us")
print(f"{len(rows)} cursor calls")
show("frame queued -> cursor call", [called - queued for queued, called, taken in rows])
show("  waking the frame thread", [taken - queued for queued, called, taken in rows])
show("  tracking to the cursor call", [called - taken for queued, called, taken in rows])
PY
