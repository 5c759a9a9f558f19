# Waits of the desktop checks, sourced by them after they define fail.
window_named_within() { # SECONDS PATTERN: the first shown window so named, or nothing after that long
    for _ in $(seq 1 $(($1 * 10))); do
        xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n1 && return
        sleep 0.1
    done
}
window_named() { window_named_within 10 "$1"; }
ends_within() { # PID SECONDS: waits for the process and returns its status; fails when it runs on
    for _ in $(seq 1 $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || { wait "$1" && return 0 || return $?; }
        sleep 0.1
    done
    fail "process $1 still runs after $2 s"
}
