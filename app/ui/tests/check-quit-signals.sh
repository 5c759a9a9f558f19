#!/usr/bin/env bash
# Tessaly and Ostrevo ended by each signal a session, systemctl, a terminal or kill sends (run by
# run-under-xvfb.sh): the button each holds (Tessaly's sticky click, Ostrevo's dwell drag) is let go by
# the program itself (Xvfb keeps a press whose client has gone), an open dialog gives way, the unsaved
# profile change is saved without a question, and the init file and Ostrevo's settings are written.
# check-quit-signals.sh PATH/TO/tessaly PATH/TO/ostrevo DEFAULT-PROFILE
set -euo pipefail
# Each program in a process group of its own, with the signals at their defaults as a session gives them
# (a shell's background job would otherwise start with SIGINT ignored).
set -m
folder=$(mktemp -d)
pid=
wm=
cleanup() {
    for process in $pid $wm; do kill -KILL "$process" 2>/dev/null || true; done
    wait 2>/dev/null || true
    xdotool mouseup 1 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ ! -s "$folder/log" ] || sed 's/^/  program: /' "$folder/log" >&2; exit 1; }
. "$(dirname "$0")/desktop-waits.sh"
closed_within() { # SECONDS WINDOW: whether the window is no longer shown within that long
    for _ in $(seq 1 $(($1 * 10))); do
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$2" || return 0
        sleep 0.1
    done
    return 1
}
button_is() { # up|down: waits up to 10 s for the first button of the XTest pointer to be so
    for _ in $(seq 1 100); do
        xinput query-state "Virtual core XTEST pointer" | grep -q "button\[1\]=$1" && return 0
        sleep 0.1
    done
    return 1
}
start() { # PROGRAM...: started in the background with the quit signals at their defaults
    env --default-signal=TERM,INT,HUP "$@" >"$folder/log" 2>&1 &
    pid=$!
}

openbox >/dev/null 2>&1 & wm=$!

# A portable copy, so that its profiles and init file stay here; F2 is a sticky left click.
cp "$1" "$folder/tessaly"
mkdir "$folder/Profiles"
export XDG_CONFIG_HOME=$folder/config
export TESSALY_CAMERA_SOURCE=demo
button_is up || fail "a button is down before the test"
# The checks below rely on this: a press stays when the client that made it has gone, so only the program
# itself can have let go of its button.
xdotool mousedown 1
button_is down || fail "this server dropped the press of a client that ended"
xdotool mouseup 1
button_is up || fail "the server kept the button down after its release"
for signal in TERM INT HUP; do
    sed 's|<Key name= "LWin" virtualKeyCode="91" enabled="1" sticky="0" >0</Key>|<Key name= "F2" virtualKeyCode="113" enabled="1" sticky="1" >0</Key>|' \
        "$3" >"$folder/Profiles/Default.xml"
    grep -q 'virtualKeyCode="113"' "$folder/Profiles/Default.xml" || fail "the profile fixture has no F2"
    printf '<TessalyInit>\r\n  <Profile>Default</Profile>\r\n</TessalyInit>\r\n' >"$folder/TessalyInit.xml"
    start "$folder/tessaly"
    window=$(window_named "^Tessaly - ")
    [ -n "$window" ] || fail "no Tessaly window"
    rm "$folder/TessalyInit.xml"
    # The window takes keys once the settings sheet opens on Alt+P and closes on Esc.
    opened=
    for _ in $(seq 1 20); do
        xdotool windowactivate --sync "$window" key alt+p
        opened=$(window_named_within 1 "^Tessaly Settings$") && [ -n "$opened" ] && break
    done
    [ -n "$opened" ] || fail "Alt+P did not open the settings sheet"
    xdotool key Escape
    closed_within 5 "$opened" || fail "Esc did not close the settings sheet"
    xdotool windowactivate --sync "$window"
    # An unsaved change (Absolute), taken before the sheet the next key opens (the button's click comes
    # a moment after its key). The sheet stays open, or for SIGINT the quit question replaces it.
    xdotool key alt+a alt+p
    opened=$(window_named "^Tessaly Settings$")
    [ -n "$opened" ] || fail "the sheet did not open again"
    if [ "$signal" = INT ]; then
        xdotool key Escape
        closed_within 5 "$opened" || fail "Esc did not close the settings sheet"
        xdotool windowactivate --sync "$window" key Escape
        [ -n "$(window_named "^Tessaly$")" ] || fail "Esc did not ask whether to quit"
    fi
    xdotool key F2
    button_is down || fail "F2 did not latch the left button down"
    kill -"$signal" "$pid"
    status=0; ends_within "$pid" 10 || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "SIG$signal: Tessaly ended with status $status"
    button_is up || fail "SIG$signal: Tessaly left the left button pressed"
    grep -q "<motionMode>absolute</motionMode>" "$folder/Profiles/Default.xml" ||
        fail "SIG$signal: the unsaved change was not saved"
    grep -q "<Profile>Default</Profile>" "$folder/TessalyInit.xml" 2>/dev/null ||
        fail "SIG$signal: no init file written"
    echo "ok: SIG$signal ends Tessaly through its quit path with a dialog open: button let go, change saved," \
        "init file written"
done

# Ostrevo drags at every dwell, after half a second at rest; its settings are saved as it ends.
settings=$XDG_CONFIG_HOME/Quillon/Ostrevo.ini
for signal in TERM INT HUP; do
    mkdir -p "$(dirname "$settings")"
    printf '[Ostrevo%%20V2]\nDefaultAction=4\nDoSound=0\nClickTime=5\nMoveLimit=10\nSaveX=1000\nSaveY=20\n' >"$settings"
    xdotool mousemove 200 200
    start "$2"
    [ -n "$(window_named "^Ostrevo$")" ] || fail "no Ostrevo toolbar"
    rm "$settings"
    # The first dwell waits for a move away from where the pointer was at the start.
    xdotool mousemove 400 400
    button_is down || fail "a dwell did not start a drag"
    kill -"$signal" "$pid"
    status=0; ends_within "$pid" 10 || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "SIG$signal: Ostrevo ended with status $status"
    button_is up || fail "SIG$signal: Ostrevo left the dragged button pressed"
    grep -q "DefaultAction=4" "$settings" 2>/dev/null || fail "SIG$signal: Ostrevo's settings were not saved"
    echo "ok: SIG$signal ends Ostrevo as Tessaly's close does: the drag let go, the settings saved"
done
