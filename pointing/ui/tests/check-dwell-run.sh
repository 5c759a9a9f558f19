#!/usr/bin/env bash
# The pointing test selected by Ostrevo's dwell on a real X server (run by run-under-xvfb.sh): Ostrevo
# runs beside the test window with a short dwell time, the probe only rests the pointer on each target,
# and the first round of 13 trials completes, its history not yet written (the run goes on).
#   check-dwell-run.sh PATH/TO/ostrevo PATH/TO/pointing-dwell-probe
set -euo pipefail
folder=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ ! -s "$folder/ostrevo.log" ] || sed 's/^/  ostrevo: /' "$folder/ostrevo.log" >&2; exit 1; }

openbox >/dev/null 2>&1 &
pids+=($!)
# Ostrevo's own settings: a dwell of half a second, the toolbar in the top left corner, clear of the ring.
export XDG_CONFIG_HOME=$folder/config
mkdir -p "$XDG_CONFIG_HOME/Quillon"
printf '[Ostrevo%%20V2]\nClickTime=5\nSaveX=0\nSaveY=0\n' >"$XDG_CONFIG_HOME/Quillon/Ostrevo.ini"
"$1" >"$folder/ostrevo.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "^Ostrevo$" >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --onlyvisible --name "^Ostrevo$" >/dev/null 2>&1 || fail "Ostrevo showed no toolbar"

"$2" "$folder/PointingHistory.csv" 90 || fail "Ostrevo's dwell did not complete a round"
[ ! -e "$folder/PointingHistory.csv" ] || fail "a run ended early was kept in the history"
