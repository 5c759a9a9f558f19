#!/usr/bin/env bash
# The latency probe: runs tessaly-headless on the demo camera with --trace on this display (or, without
# one, on a private Xvfb) and prints how long a frame waits from being queued for the frame thread to its
# cursor call, as p50, p99 and max in microseconds, from the trace's "latency QUEUED CALLED" lines.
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
waits = sorted(int(called) - int(queued)
               for t, word, queued, called in (line.split() for line in open(sys.argv[1])
                                               if line.split()[1:2] == ["latency"]))
if not waits:
    sys.exit("no cursor calls traced: did the demo camera track?")
def pct(p):
    return waits[min(len(waits) - 1, int(p / 100 * len(waits)))]
print(f"frame queued -> cursor call over {len(waits)} calls: p50 {pct(50)} us, p99 {pct(99)} us, "
      f"max {waits[-1]} us")
PY
