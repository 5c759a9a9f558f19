#!/usr/bin/env bash
# Runs tessaly-headless on the demo camera for a few seconds and checks that the real cursor followed the
# dot: it moved, and every position it took was on the screen. check-demo-run.sh TESSALY_HEADLESS
set -euo pipefail
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$1" --demo --seconds 4 --trace-cursor >"$out"
grep -q "runs on the demo camera" "$out" || { echo "no demo notice"; cat "$out"; exit 1; }
grep -q "^title: Tessaly - Tracking" "$out" || { echo "never tracking"; cat "$out"; exit 1; }
read -r width height < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
awk -v w="$width" -v h="$height" '
    /^cursor / { n++; if ($2 < 0 || $2 >= w || $3 < 0 || $3 >= h) off++; seen[$2 " " $3] = 1 }
    END {
        distinct = length(seen)
        printf "%d cursor samples, %d distinct positions, %d off the screen\n", n, distinct, off
        exit !(n >= 20 && distinct >= 10 && off == 0)
    }' "$out"
