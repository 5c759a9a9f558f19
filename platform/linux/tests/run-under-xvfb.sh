#!/usr/bin/env bash
# Runs a command on a private Xvfb (a free display number, chosen by the server) with a private runtime
# folder, and tears both down afterwards: run-under-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
work=$(mktemp -d)
chmod 700 "$work"
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
exec {fd}>"$work/display"
# In a session of its own, so that Ctrl+C reaches the command and not the server under it.
setsid Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec {fd}>&-
for _ in $(seq 1 200); do
    if [ -s "$work/display" ]; then break; fi
    if ! kill -0 "$xvfb" 2>/dev/null; then cat "$work/xvfb.log"; exit 1; fi
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
"$@"
