#!/usr/bin/env bash
# The live figures of the pointing test from the real frame path (run by run-under-xvfb.sh): the demo
# camera's pictures carry their time, so the latency to the cursor call and the frame rate are known.
#   check-live-figures.sh TESSALY_HEADLESS
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
line=$(cd "$work" && "$1" --demo --seconds 3 --live 2>/dev/null | grep '^live ')
echo "$line"
read -r _ _ _ _ p50 p99 _ fps <<<"$line"
[ "$p50" != none ] && [ "$p99" != none ] || { echo "FAIL: no latency"; exit 1; }
# Any machine keeps the median under a frame's time (10 ms) and shows the demo camera's frames.
awk -v p50="$p50" -v p99="$p99" -v fps="$fps" 'BEGIN { exit !(p50 >= 0 && p50 < 10 && p99 >= p50 && fps > 20) }' ||
    { echo "FAIL: implausible figures"; exit 1; }
