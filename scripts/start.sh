#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and starts its window on the demo camera: on the user's display,
# or on a virtual display (Xvfb, with a window manager) when there is none. Quit from the window (Esc).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --target tessaly --parallel "$(nproc)"
program="$build/app/tessaly"
# No camera source for real cameras is chosen by default yet: the demo camera moves a simulated head's dot.
export TESSALY_CAMERA_SOURCE=${TESSALY_CAMERA_SOURCE:-demo}
echo "Starting Tessaly on the demo camera (no camera needed): a simulated head moves a dot and the cursor"
echo "follows it. The default hot keys work: left Windows key clicks, F9 pauses, F12 centres."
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
