#!/usr/bin/env bash
# Takes the README's screenshot of Tessaly's main window on the demo camera, on a virtual display with a
# window manager: screenshot.sh BUILD_DIR [OUTPUT.png]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: screenshot.sh BUILD_DIR [OUTPUT.png]}
out=${2:-$top/resources/screenshots/main-window.png}
program="$build/app/tessaly"
exec "$top/platform/linux/tests/run-under-xvfb.sh" bash -c '
    set -euo pipefail
    openbox >/dev/null 2>&1 & wm=$!
    TESSALY_CAMERA_SOURCE=demo "$1" >/dev/null 2>&1 & tessaly=$!
    trap "kill $tessaly $wm 2>/dev/null || true; wait 2>/dev/null || true" EXIT
    for _ in $(seq 1 100); do
        window=$(xdotool search --name "^Tessaly - " 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no Tessaly window appeared" >&2; exit 1; }
    sleep 1 # let the demo dot move and the camera view repaint
    import -window "$window" -frame "$2"
    echo "wrote $2"
' screenshot "$program" "$out"
