#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and starts its window, on the webcam or else the demo camera: on
# the user's display, or on a virtual display (Xvfb, with a window manager) when there is none. Quit from
# the window (Esc).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --target tessaly --parallel "$(nproc)"
program="$build/app/tessaly"
# The webcam when one is attached, else the demo camera, whose simulated head moves a dot.
if [ -z "${TESSALY_CAMERA_SOURCE:-}" ]; then
    if compgen -G "/dev/video*" >/dev/null; then TESSALY_CAMERA_SOURCE=camera; else TESSALY_CAMERA_SOURCE=demo; fi
fi
export TESSALY_CAMERA_SOURCE
if [ "$TESSALY_CAMERA_SOURCE" = demo ]; then
    echo "Starting Tessaly on the demo camera (no camera attached): a simulated head moves a dot and the"
    echo "cursor follows it."
else
    echo "Starting Tessaly on the camera source '$TESSALY_CAMERA_SOURCE'."
fi
echo "The default hot keys work: left Windows key clicks, F9 pauses, F12 centres."
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$program" "$@"
fi
echo "No display found: running on a virtual display (Xvfb) with a window manager; the cursor position is"
echo "printed every second. Ctrl+C quits."
exec "$top/platform/linux/tests/run-under-xvfb.sh" bash -c '
    openbox >/dev/null 2>&1 & wm=$!
    "$1" >/dev/null 2>&1 & tessaly=$!
    trap "kill $tessaly $wm 2>/dev/null; wait 2>/dev/null" EXIT
    while kill -0 $tessaly 2>/dev/null; do
        xdotool getmouselocation 2>/dev/null | cut -d" " -f1-2
        sleep 1
    done
' start "$program"
