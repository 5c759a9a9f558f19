#!/usr/bin/env bash
# Runs a program under a headless sway of its own with two outputs: HEADLESS-1 of 1920 x 1080 at 0,0 and
# HEADLESS-2 of 2560 x 1440 at scale 2 (1280 x 720 logical) right of it, 200 pixels down. The program
# finds the compositor through WAYLAND_DISPLAY. sway refuses to run as root: as root it runs as nobody.
set -euo pipefail

if ! command -v sway >/dev/null; then
    echo "sway is not installed (Debian package sway)" >&2
    exit 1
fi

runtime=$(mktemp -d)
cleanup() {
    # sway may miss a SIGTERM that comes while it still starts up: ask again, then end it.
    if [ -n "${sway_pid:-}" ]; then
        for attempt in $(seq 1 40); do
            kill -0 "$sway_pid" 2>/dev/null || break
            if [ $((attempt % 10)) -eq 1 ]; then
                kill "$sway_pid" 2>/dev/null || true
            fi
            sleep 0.05
        done
        kill -KILL "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
chmod 700 "$runtime"
cat >"$runtime/config" <<'CONFIG'
output HEADLESS-1 resolution 1920x1080 position 0 0
output HEADLESS-2 resolution 2560x1440 position 1920 200 scale 2
focus_follows_mouse no
mouse_warping none
xwayland disable
default_border none
CONFIG

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_user[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=2 \
    sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
sway_pid=$!

socket=
for _ in $(seq 1 200); do
    for candidate in "$runtime"/wayland-[0-9]; do
        if [ -S "$candidate" ]; then
            socket=$candidate
            break 2
        fi
    done
    if ! kill -0 "$sway_pid" 2>/dev/null; then
        break
    fi
    sleep 0.05
done
if [ -z "$socket" ]; then
    echo "sway did not start:" >&2
    cat "$runtime/sway.log" >&2
    exit 1
fi

set +e
# SWAY_PID lets a test stop the compositor for a while, as a busy one stalls.
env WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland SWAY_PID="$sway_pid" "$@"
status=$?
set -e
if [ "$status" -ne 0 ]; then
    echo "--- sway's log" >&2
    tail -n 40 "$runtime/sway.log" >&2
fi
exit "$status"
