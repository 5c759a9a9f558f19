#!/usr/bin/env bash
# Takes the README's screenshots of Tessaly on the demo camera, on a virtual display with a window manager:
# the main window, the About box, the mini panel and the six pages of the settings sheet, the Setup page
# again with "Large targets" ticked, the pointing test's window and a run of it; the Tracking page following
# a face, on a video of the test face; and Ostrevo's toolbar and options.
# screenshot.sh BUILD_DIR [OUTPUT_FOLDER]
# The program runs from a copy in a temporary folder, so the build's own profiles stay as they are.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: screenshot.sh BUILD_DIR [OUTPUT_FOLDER]}
out=$(mkdir -p "${2:-$top/resources/screenshots}" && cd "${2:-$top/resources/screenshots}" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$build/app/tessaly" "$build/ostrevo/ui/ostrevo" "$folder/"
# Settings of their own ("Large targets" is ticked below), so that the user's stay as they are.
export XDG_CONFIG_HOME="$folder/config"
"$build/platform/camera/tests/face-video" "$folder/face.mkv" "$folder/face-path.csv" 10
cp -r "$top/resources/Help" "$folder/Help"
mkdir "$folder/Profiles"
"$top/platform/linux/tests/run-under-xvfb.sh" bash -c '
    set -euo pipefail
    folder=$1 out=$2
    openbox >/dev/null 2>&1 & wm=$!
    tessaly=
    trap "kill \$tessaly $wm 2>/dev/null || true; wait 2>/dev/null || true" EXIT
    wait_for() { # NAME: the id of the first window so named
        for _ in $(seq 1 100); do
            window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
            [ -n "$window" ] && { echo "$window"; return; }
            sleep 0.1
        done
        echo "no window named $1 appeared" >&2; exit 1
    }
    TESSALY_CAMERA_SOURCE=demo "$folder/tessaly" >/dev/null 2>&1 & tessaly=$!
    window=$(wait_for "^Tessaly - ")
    sleep 1 # let the demo dot move and the camera view repaint
    import -window "$window" -frame "$out/main-window.png"
    # The window menu: a right click beside the logo, then its one item, "About Tessaly...".
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The demo dot moves the pointer too, so each move and its click go in one command.
    xdotool mousemove $((X + 60)) $((Y + 150)) click 3
    sleep 0.5
    xdotool mousemove $((X + 80)) $((Y + 160)) click 1
    about=$(wait_for "^About Tessaly")
    sleep 0.5
    import -window "$about" -frame "$out/about-box.png"
    # Quit as a user does (Esc, then Yes to the question), so the init file names the profile.
    xdotool key Escape
    sleep 0.5
    xdotool windowactivate --sync "$window" key Escape
    sleep 0.5
    xdotool key Return
    wait $tessaly
    # The first start made the default profile; with "Use Mini Panel" in it the mini panel comes up instead.
    sed -i "s|<showMini>0</showMini>|<showMini>1</showMini>|" "$folder/Profiles/Default.xml"
    TESSALY_CAMERA_SOURCE=demo "$folder/tessaly" >/dev/null 2>&1 & tessaly=$!
    mini=$(wait_for "^Tessaly - ")
    sleep 1
    import -window "$mini" -frame "$out/mini-panel.png"
    # The settings sheet from the panel button "Control &Panel..." (Alt+P), one picture a page, Ctrl+Tab
    # to the next. Nothing is saved after this: the run ends by the trap, not by quitting.
    xdotool windowactivate --sync "$mini" key alt+p
    sheet=$(wait_for "^Tessaly Settings")
    for page in setup movement clicking behavior gravity tracking; do
        sleep 0.5
        import -window "$sheet" -frame "$out/page-$page.png"
        xdotool windowactivate --sync "$sheet" key ctrl+Tab
    done
    # Back on the Setup page: "Lar&ge targets" (Alt+G) grows every control to 44 pixels at once.
    xdotool windowactivate --sync "$sheet" key alt+g
    sleep 1
    import -window "$sheet" -frame "$out/page-setup-large-targets.png"
    xdotool windowactivate --sync "$sheet" key alt+g
    # The pointing test from the Setup page ("Po&inting Test...", Alt+I): its first page, then a run
    # started (Alt+S) with its ring of targets; Esc ends the run, Esc again the window.
    sleep 0.5
    xdotool windowactivate --sync "$sheet" key alt+i
    pointing=$(wait_for "^Tessaly Pointing Test$")
    sleep 1
    import -window "$pointing" "$out/pointing-test.png"
    xdotool windowactivate --sync "$pointing" key alt+s
    sleep 1
    import -window "$pointing" "$out/pointing-test-run.png"
    xdotool key Escape
    sleep 0.3
    xdotool key Escape
    kill $tessaly; wait $tessaly 2>/dev/null || true
    # The face source on the looping video: the Tracking page, the last one, shows the face followed.
    TESSALY_CAMERA_SOURCE="face:video-loop:$folder/face.mkv" "$folder/tessaly" >/dev/null 2>&1 & tessaly=$!
    mini=$(wait_for "^Tessaly - ")
    xdotool windowactivate --sync "$mini" key alt+p
    sheet=$(wait_for "^Tessaly Settings")
    sleep 0.5
    xdotool windowactivate --sync "$sheet" key ctrl+shift+Tab
    sleep 3 # the face found, then followed while it glides
    import -window "$sheet" -frame "$out/page-tracking-face.png"
    kill $tessaly; wait $tessaly 2>/dev/null || true
    # Ostrevo alone (the demo camera moves the pointer, and Ostrevo would click where it rests): the
    # toolbar at its saved place, then its options from the SETUP button, the sixth of its slots.
    "$folder/ostrevo" >/dev/null 2>&1 & tessaly=$!
    toolbar=$(wait_for "^Ostrevo$")
    sleep 0.5
    import -window "$toolbar" "$out/ostrevo-toolbar.png"
    eval "$(xdotool getwindowgeometry --shell "$toolbar")"
    xdotool mousemove $((X + WIDTH * 5 / 8 + WIDTH / 16)) $((Y + HEIGHT / 2)) click 1
    options=$(wait_for "^Ostrevo Options$")
    # The pointer rests away from both windows, so that the dwell it starts clicks nothing.
    xdotool mousemove 1200 1000
    sleep 0.5
    import -window "$options" "$out/ostrevo-options.png"
    echo "wrote main-window.png, about-box.png, mini-panel.png, page-*.png, pointing-test*.png and ostrevo-*.png in $out"
' screenshot "$folder" "$out"
