#!/usr/bin/env bash
# Runs the accessibility test on a private Xvfb with a session bus and the accessibility bus of its own:
#   run-with-accessibility.sh TEST_WINDOW TEST_PROGRAM [ARGS...]
# The test window is shown first; the test program finds its widgets through $TESSALY_ATSPI_WINDOW_INFO.
# With "-" as TEST_WINDOW the test program starts on the bare display (it brings its own windows).
set -euo pipefail
if [ -z "${TESSALY_ATSPI_SESSION:-}" ]; then
    export TESSALY_ATSPI_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
window=$1
shift
work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null || true; kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
wait_for() { # what, test command...
    local what=$1
    shift
    for _ in $(seq 1 200); do
        if "$@"; then return 0; fi
        sleep 0.05
    done
    echo "run-with-accessibility: $what did not come up" >&2
    exit 1
}

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
exec {fd}>"$work/display"
setsid Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec {fd}>&-
wait_for "Xvfb" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_for "the accessibility bus" bus_up

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ "$window" != "-" ]; then
    export TESSALY_ATSPI_WINDOW_INFO="$work/window.info"
    "$window" "$TESSALY_ATSPI_WINDOW_INFO" >"$work/window.log" 2>&1 &
    pids+=($!)
    wait_for "the test window" test -s "$TESSALY_ATSPI_WINDOW_INFO"
fi
"$@"
