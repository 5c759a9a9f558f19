#!/usr/bin/env bash
# What the programs cost on the desktop: Tessaly's start-up to its main window mapped, its resident memory
# and threads while idle, and the share of a core that Tessaly, tessaly-headless on the demo camera and
# Ostrevo alone take while nothing happens. Runs on this display, or on a private Xvfb without one.
#
#   bench/desktop-probe.sh [BUILD_DIR] [SECONDS]     (default: build, 10 seconds of each idle measure)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build}
export PROBE_SECONDS=${2:-10}
export PROBE_BUILD=$build
for program in app/tessaly app/ostrevo tools/tessaly-headless/tessaly-headless; do
    [[ -x $build/$program ]] || { echo "no $build/$program: build the project first" >&2; exit 1; }
done

probe() {
    set -euo pipefail
    export HOME=$(mktemp -d) XDG_CONFIG_HOME= XDG_DATA_HOME=
    trap 'rm -rf "$HOME"' EXIT
    cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }
    share() { # PID: the share of one core over PROBE_SECONDS, in per cent
        local a b
        a=$(cpu_ns "$1"); sleep "$PROBE_SECONDS"; b=$(cpu_ns "$1")
        awk -v a="$a" -v b="$b" -v s="$PROBE_SECONDS" 'BEGIN {printf "%.3f", (b - a) / 1e9 / s * 100}'
    }
    memory() { awk '/VmRSS/ {printf "%d MB", $2 / 1024}' /proc/"$1"/status; }
    threads() { ls /proc/"$1"/task | wc -l; }
    stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

    # Tessaly: mapped when its main window is viewable; five runs, the median.
    times=()
    for run in 1 2 3 4 5; do
        start=$(date +%s%N)
        "$PROBE_BUILD/app/tessaly" >/dev/null 2>&1 &
        pid=$!
        until xdotool search --onlyvisible --name '^Tessaly' >/dev/null 2>&1; do sleep 0.002; done
        times+=($(( ($(date +%s%N) - start) / 1000000 )))
        if [[ $run -lt 5 ]]; then stop "$pid"; fi
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
    sleep 3
    echo "tessaly: start-up to the main window mapped ${median} ms (median of ${times[*]})"
    echo "tessaly: idle without a camera $(memory "$pid") resident, $(threads "$pid") threads, $(share "$pid") % of a core"
    stop "$pid"

    "$PROBE_BUILD/tools/tessaly-headless/tessaly-headless" --demo >/dev/null 2>&1 &
    pid=$!
    sleep 3
    echo "tessaly-headless --demo: $(share "$pid") % of a core, $(memory "$pid") resident"
    stop "$pid"

    "$PROBE_BUILD/app/ostrevo" >/dev/null 2>&1 &
    pid=$!
    sleep 3
    echo "ostrevo alone: $(share "$pid") % of a core, $(memory "$pid") resident, $(threads "$pid") threads"
    stop "$pid"
}
export -f probe

if [[ -n ${DISPLAY:-} ]]; then
    probe
else
    "$repo/platform/linux/tests/run-under-xvfb.sh" bash -c probe
fi
