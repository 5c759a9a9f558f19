#!/usr/bin/env bash
# The package as a user meets it: built from the build tree, installed with dpkg, Tessaly started from its
# menu entry by an ordinary user on the demo camera, a profile saved, then the package removed again.
#   check-install.sh BUILD_DIR
# Needs root (dpkg); exits 77 (skipped) without it or where a Tessaly package is installed already.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }

deb=$("$top/scripts/package.sh" "$build" | tail -n1)
[ -f "$deb" ] || fail "no package was built"
# One install test on this machine at a time: they share the system's package database.
exec {lock}>/var/lock/tessaly-install-test.lock
flock "$lock"
if dpkg-query -W -f='${Status}' tessaly 2>/dev/null | grep -q "ok installed"; then
    echo "skipped: a tessaly package is installed on this machine already"
    exit 77
fi

work=$(mktemp -d)
# The user may pass through to its own home and runtime folder, but list nothing of root's here.
chmod 711 "$work"
user=nobody
installed=
offered=
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -z "$offered" ] || rm -rf "$offered"
    [ -z "$installed" ] || dpkg --purge tessaly >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
# dpkg refuses to run while another installation holds its lock (apt elsewhere on this machine): wait.
dpkg_when_free() {
    for _ in $(seq 1 240); do
        "$@" >"$work/dpkg.log" 2>&1 && return 0
        grep -q "lock" "$work/dpkg.log" || return 1
        sleep 0.5
    done
    return 1
}

dpkg_when_free dpkg -i "$deb" || { cat "$work/dpkg.log"; fail "dpkg -i refused the package"; }
installed=yes
dpkg-query -L tessaly >"$work/files"
echo "ok: installed $(basename "$deb") ($(wc -l <"$work/files") paths)"

for program in tessaly ostrevo; do
    "$program" --version | grep -qx "$program [0-9.]*" || fail "$program --version"
    "$program" --help | grep -q "^Usage: $program" || fail "$program --help"
    man -w "$program" >/dev/null || fail "no manual page for $program"
done
appstreamcli validate --no-net /usr/share/metainfo/org.quillon.*.metainfo.xml >/dev/null ||
    fail "the installed metainfo does not validate"
desktop-file-validate /usr/share/applications/org.quillon.*.desktop || fail "a menu entry does not validate"
grep -q "^Categories=.*Accessibility;" /usr/share/applications/org.quillon.Tessaly.desktop ||
    fail "Tessaly's menu entry is not in Accessibility"
for size in 16x16 48x48 256x256 scalable; do
    ls /usr/share/icons/hicolor/$size/apps/org.quillon.Tessaly.* >/dev/null || fail "no $size icon"
done
echo "ok: --help, --version, manual pages, metainfo, menu entries and icons"
rule=/usr/lib/udev/rules.d/60-tessaly-uinput.rules
grep -q '^KERNEL=="uinput", SUBSYSTEM=="misc", TAG+="uaccess"' "$rule" || fail "no udev rule for /dev/uinput"
# Every language that ships comes with its language file and its help page.
for language in de fr; do
    [ -s "/usr/share/tessaly/Language/$language.qm" ] || fail "no language file for $language"
    [ -s "/usr/share/tessaly/Help/$language/tq-index.html" ] || fail "no help page for $language"
done
echo "ok: the udev rule that gives the user at the seat /dev/uinput"

# The user's own world: a home, a runtime folder and a display, nothing shared with root's.
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
chown "$user" "$home" "$work/runtime"
exec {fd}>"$work/display"
setsid Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec {fd}>&-
for _ in $(seq 1 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
# A profile the administrator put beside the installed program is offered to each user on first start,
# and stays as it is. It is a real profile: the harness's first start writes one.
mkdir "$work/made"
(cd "$work/made" && printf 'folder Profiles\nstart\nquit\n' | "$build/tools/tessaly-sim/tessaly-sim" >/dev/null)
offered=/usr/share/tessaly/Profiles
mkdir -p "$offered"
sed 's|<profile>Default</profile>|<profile>Shipped</profile>|' "$work/made/Profiles/Default.xml" \
    >"$offered/Shipped.xml"
grep -q "<profile>Shipped</profile>" "$offered/Shipped.xml" || fail "no profile to offer"
shipped=$(sha256sum <"$offered/Shipped.xml")
touch "$work/stamp"
as_user() {
    setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/runtime" \
        TESSALY_CAMERA_SOURCE=demo "$@"
}
as_user openbox >/dev/null 2>&1 &
pids+=($!)

# Started as the menu starts it: the desktop entry's command.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/org.quillon.Tessaly.desktop)
as_user dbus-run-session -- sh -c "$command" >"$work/tessaly.log" 2>&1 &
tessaly=$!
pids+=($tessaly)
window_named() {
    for _ in $(seq 1 150); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 && return
        sleep 0.1
    done
}
main=$(window_named "^Tessaly - ")
[ -n "$main" ] || { cat "$work/tessaly.log"; fail "no main window from the desktop entry"; }
grep -q "demo camera" "$work/tessaly.log" || fail "not started on the demo camera"

# F1 finds the help that came with the package; without a browser it comes up in a window of its own.
xdotool windowactivate --sync "$main" key F1
help=$(window_named "^Tessaly Help$")
if [ -z "$help" ] && ! command -v xdg-open >/dev/null; then fail "F1 showed no help"; fi
[ -z "$help" ] || xdotool windowactivate --sync "$help" key Escape
echo "ok: F1 shows the installed help"

# A profile saved as a user does it: Control Panel, New..., a name, OK; then quit.
xdotool windowactivate --sync "$main" key alt+p
sheet=$(window_named "^Tessaly Settings$")
[ -n "$sheet" ] || fail "Control Panel... opened no settings"
xdotool windowactivate --sync "$sheet" key alt+n
named=$(window_named "^New Profile$")
[ -n "$named" ] || fail "New... asked no name"
xdotool windowactivate --sync "$named" type Mine
xdotool key Return
sleep 0.5
xdotool windowactivate --sync "$sheet" key alt+c
sleep 0.5
xdotool windowactivate --sync "$main" key Escape
question=$(window_named "^Tessaly$")
[ -n "$question" ] || fail "Esc did not ask whether to quit"
xdotool windowactivate --sync "$question" key Return
for _ in $(seq 1 100); do kill -0 "$tessaly" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$tessaly" 2>/dev/null || fail "Tessaly did not end"
wait "$tessaly" || fail "Tessaly ended with status $?"

data=$home/.local/share/Quillon/Tessaly
for file in Profiles/Mine.xml Profiles/Shipped.xml TessalyInit.xml; do
    [ -f "$data/$file" ] || { ls -lR "$home" >&2; fail "$data/$file was not saved"; }
    [ "$(stat -c %U "$data/$file")" = "$user" ] || fail "$file does not belong to the user"
done
grep -q "<Profile>Mine</Profile>" "$data/TessalyInit.xml" || fail "the init file does not name Mine"
grep -q "<profile>Mine</profile>" "$data/Profiles/Mine.xml" || fail "Mine.xml is not the profile Mine"
[ "$(sha256sum <"$offered/Shipped.xml")" = "$shipped" ] || fail "the offered profile was changed"
echo "ok: the user's profile is in $data, beside the one offered from $offered"

# Nothing of the user's went below the install prefix: the package's files are as installed, and its
# folders hold nothing new.
dpkg --verify tessaly || fail "files of the package were changed"
created=$(find /usr/share/tessaly /usr/lib/tessaly -newer "$work/stamp" 2>/dev/null)
[ -z "$created" ] || fail "written below the prefix: $created"
echo "ok: nothing written below /usr"

rm -rf "$offered"
offered=
dpkg_when_free dpkg --purge tessaly || { cat "$work/dpkg.log"; fail "the package did not remove"; }
installed=
left=()
while read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        # A folder stays only when another package shares it.
        dpkg-query -S "$path" >/dev/null 2>&1 || left+=("$path")
    elif [ -e "$path" ] || [ -L "$path" ]; then
        left+=("$path")
    fi
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "left behind after removal: ${left[*]}"
echo "ok: removing the package leaves none of its files"
