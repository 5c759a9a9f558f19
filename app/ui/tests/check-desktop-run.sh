#!/usr/bin/env bash
# Tessaly on a virtual display with a window manager (run by run-under-xvfb.sh): a start with Veltrane's
# lock held says 2010 and ends; a second start brings the first window forward and ends; quitting leaves
# no lock, socket or pressed button behind. check-desktop-run.sh PATH/TO/tessaly
set -euo pipefail
folder=$(mktemp -d)
wm=
first=
cleanup() {
    for pid in $first $wm; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
# A copy of its own, so that its profiles and init file stay in the temporary folder.
cp "$1" "$folder/tessaly"
mkdir "$folder/Profiles"
export TESSALY_CAMERA_SOURCE=demo
# Settings of their own, so that nothing of the user's is read or changed.
export XDG_CONFIG_HOME=$folder/config
openbox >/dev/null 2>&1 & wm=$!
locks=$XDG_RUNTIME_DIR/quillon
mkdir -p -m 700 "$locks"

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/desktop-waits.sh"

# Veltrane runs: message 2010 in a box titled "Tessaly", no main window, and the program ends.
exec {veltrane}>"$locks/{4BC482E9-655D-4070-8EFE-1ECE585874AB}.lock"
flock -n "$veltrane"
"$folder/tessaly" >/dev/null 2>&1 & refused=$!
box=$(window_named "^Tessaly$")
[ -n "$box" ] || fail "no message box while Veltrane runs"
[ -z "$(xdotool search --name '^Tessaly - ' 2>/dev/null)" ] || fail "a main window came up beside Veltrane"
xdotool windowactivate --sync "$box" key Return
status=0; ends_within $refused 10 || status=$?
[ "$status" -ne 0 ] || fail "the refused start ended with status 0"
exec {veltrane}>&-
echo "ok: Veltrane's lock gives 2010 and the start ends"

"$folder/tessaly" >/dev/null 2>&1 & first=$!
window=$(window_named "^Tessaly - ")
[ -n "$window" ] || fail "no main window"

# A second start while the first is minimised: the first comes back, the second ends at once.
xdotool windowminimize --sync "$window"
[ -z "$(xdotool search --onlyvisible --name '^Tessaly - ' 2>/dev/null)" ] || fail "the window did not minimise"
timeout 10 "$folder/tessaly" >/dev/null 2>&1 || fail "the second start did not end by itself with status 0"
[ -n "$(window_named '^Tessaly - ')" ] || fail "the second start did not bring the first window forward"
[ "$(xdotool search --name '^Tessaly - ' | wc -l)" -eq 1 ] || fail "the second start made a window"
echo "ok: a second start brings the first window forward and ends"

# Quit as a user does: Esc, then Yes to "Are you sure you want to quit?".
xdotool windowactivate --sync "$window" key Escape
question=$(window_named "^Tessaly$")
[ -n "$question" ] || fail "Esc did not ask whether to quit"
xdotool windowactivate --sync "$question" key Return
ends_within $first 10 || fail "Tessaly ended with status $?"
first=
flock -n "$locks/AD7B7D4B-D9FE-417F-BE04-B2AF057275E3.lock" true || fail "the instance lock is still held"
[ -z "$(ls -A "$locks/link" 2>/dev/null)" ] || fail "sockets left behind: $(ls "$locks/link")"
# The XTest pointer carries the program's presses (the master pointer cannot be queried).
pointer=$(xinput query-state "Virtual core XTEST pointer") || fail "the XTest pointer cannot be queried"
if grep -q "=down" <<<"$pointer"; then fail "a mouse button stays pressed"; fi
grep -q "Default" "$folder/TessalyInit.xml" || fail "no init file written at the end"
echo "ok: quitting ends every thread and leaves no lock, socket or pressed button"
