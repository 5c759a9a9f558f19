#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and starts it on the demo camera: on the user's display, or on a
# virtual display (Xvfb) when there is none. Until the windowed program is built here, the headless runner
# drives Tessaly's core on the real desktop: the cursor follows the demo dot. Ctrl+C ends it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --target tessaly-headless --parallel "$(nproc)"
runner="$build/tools/tessaly-headless/tessaly-headless"
echo "Starting Tessaly on the demo camera (no camera needed): a simulated head moves a dot and the cursor"
echo "follows it. The default hot keys work: left Windows key clicks, F9 pauses, F12 centres. Ctrl+C quits."
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$runner" --demo "$@"
fi
echo "No display found: running on a virtual display (Xvfb); the cursor's positions are printed."
exec "$top/platform/linux/tests/run-under-xvfb.sh" "$runner" --demo --trace-cursor "$@"
