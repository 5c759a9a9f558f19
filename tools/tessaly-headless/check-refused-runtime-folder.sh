#!/usr/bin/env bash
# Starts tessaly-headless with a private folder for its guard and link that it must refuse (a symbolic
# link, one open to others, one of another user, a link folder open to others) and checks that it says so
# exactly once, naming the folder and the cause, and says nothing with a sound folder.
# check-refused-runtime-folder.sh TESSALY_HEADLESS
set -euo pipefail
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
failed=0
check() { # NAME EXPECTED-COUNT EXPECTED-TEXT SETUP...
    local name=$1 count=$2 text=$3
    shift 3
    local runtime="$base/$name"
    mkdir -m 700 "$runtime"
    (cd "$runtime" && "$@")
    local out
    out=$(XDG_RUNTIME_DIR="$runtime" "$TESSALY" --demo --seconds 1 2>&1 || true)
    local said
    said=$(grep -c "^message 2038: " <<<"$out" || true)
    if [ "$said" != "$count" ] || { [ "$count" = 1 ] && ! grep "^message 2038: " <<<"$out" | grep -qF "$text"; }; then
        echo "$name: said $said times, wanted $count with \"$text\":"
        echo "$out" | head -20
        failed=1
    else
        echo "$name: ok"
    fi
}
TESSALY=$1
check symlink 1 "quillon, because it is a symbolic link" sh -c 'mkdir -m 700 elsewhere && ln -s elsewhere quillon'
check open 1 "quillon, because other users may open it" mkdir -m 777 quillon
check link-open 1 "quillon/link, because other users may open it" sh -c 'mkdir -m 700 quillon && mkdir -m 755 quillon/link'
check file 1 "quillon, because it is not a folder" touch quillon
if [ "$(id -u)" = 0 ]; then
    check other-owner 1 "quillon, because it belongs to another user" sh -c 'mkdir -m 700 quillon && chown 65534 quillon'
fi
check sound 0 "" true
exit $failed
