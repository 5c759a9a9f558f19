#!/usr/bin/env bash
# Both programs as a screen reader meets them over AT-SPI (run by run-with-accessibility.sh, whose
# accessibility bus the programs join): no control of Tessaly's main window, settings sheet, About box,
# hot-key and new-profile dialogs and quit question, or of Ostrevo's toolbar, options and quit question, is
# without a name that says what it does; the step buttons and Ostrevo's
# buttons read as their actions, and Ostrevo's click buttons say whether they are armed or the default.
# check-accessible-names.sh PROBE TESSALY OSTREVO
set -euo pipefail
probe=$1
folder=$(mktemp -d)
program=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
reads() { # NAME PATTERN: the control's state and description come to match (a press lands after its animation)
    local state
    for _ in $(seq 1 50); do
        state=$("$probe" state Ostrevo "$1")
        [[ $state == $2 ]] && return
        sleep 0.1
    done
    fail "\"$1\" reads \"$state\""
}
stop() {
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=
}
# Settings of their own, so that nothing of the user's is read or changed.
export XDG_CONFIG_HOME=$folder/config
cp "$2" "$folder/tessaly"
mkdir "$folder/Profiles"

# One program at a time: the demo camera moves the pointer, and Ostrevo would click wherever it rests.
TESSALY_CAMERA_SOURCE=demo "$folder/tessaly" >"$folder/tessaly.log" 2>&1 & program=$!
"$probe" check Tessaly "Speed..." "Clicking..." "Control Panel..." "Quit" "Relative" "Absolute"
"$probe" press Tessaly "Control Panel..."
"$probe" check Tessaly "Setup" "Movement" "Clicking" "Behavior" "Gravity" "Tracking" "Close" \
    "Decrease horizontal speed" "Increase horizontal speed" "Decrease vertical speed" \
    "Increase vertical speed" "Decrease smoothing" "Increase smoothing" \
    "Decrease the mouse override delay" "Increase the mouse override delay" \
    "Decrease the pause while typing delay" "Increase the pause while typing delay" \
    "Decrease the time until snap" "Increase the time until snap" \
    "Decrease the stick duration time" "Increase the stick duration time" \
    "Decrease the object size" "Increase the object size" "Large targets"
# The dialogs a dwell user opens from there, each read and closed again through its own button.
"$probe" press Tessaly "About..."
"$probe" check Tessaly "OK"
"$probe" press Tessaly "OK"
"$probe" press Tessaly "Change the left click hot key"
"$probe" check Tessaly "Cancel"
"$probe" press Tessaly "Cancel"
"$probe" press Tessaly "New..."
"$probe" check Tessaly "OK" "Cancel"
"$probe" press Tessaly "Cancel"
"$probe" press Tessaly "Close"
"$probe" press Tessaly "Quit"
"$probe" check Tessaly "Yes" "No"
"$probe" press Tessaly "No"
"$probe" check Tessaly "Quit"
stop

"$3" >"$folder/ostrevo.log" 2>&1 & program=$!
"$probe" check Ostrevo "Dwell clicking" "Left click" "Double click" "Drag" "Right click" "Options" \
    "Quit Ostrevo"
reads "Dwell clicking" "checked On:*"
reads "Left click" "checked Default:*"
reads "Right click" "unchecked Arms*"
"$probe" press Ostrevo "Right click"
reads "Right click" "unchecked Armed:*"
"$probe" press Ostrevo "Options"
"$probe" check Ostrevo "Small" "Medium" "Large" "On" "Off" "Always On" "Click Sound" "Large targets" \
    "Dwell ring" "OK" "Cancel"
"$probe" press Ostrevo "OK"
"$probe" press Ostrevo "Quit Ostrevo"
"$probe" check Ostrevo "Yes" "No"
"$probe" press Ostrevo "Yes"
for _ in $(seq 1 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "Ostrevo runs on after Yes to its quit question"
wait "$program" || true
program=
echo "ok: every control of both programs has a name, and the buttons read as their actions"
