#!/usr/bin/env bash
# Runs a test program as root in a small virtual machine on Debian's own kernel, for tests of the kernel's
# uinput and evdev: this machine's kernel has neither, and has no hardware virtualisation, so qemu emulates
# the processor (TCG). The kernel package is fetched once into CACHE and only its kernel and two modules kept.
#   run-in-vm.sh CACHE PROGRAM [ARGUMENTS...]
# The program's result is the line "vm-test-exit N" on the serial console; qemu's own exit code says
# nothing (it is 0 after a kernel panic too).
set -euo pipefail
cache=$1
program=$2
shift 2

mkdir -p "$cache"
kernel=$cache/vmlinux
modules=$cache/modules

fetch_kernel() {
    local package work vmlinuz offset
    # The package that linux-image-amd64 depends on today (its name changes with every kernel update);
    # the cloud kernel lacks uinput.
    package=$(apt-cache depends linux-image-amd64 | awk '/Depends: linux-image-[0-9]/ {print $2; exit}')
    if [ -z "$package" ]; then
        echo "run-in-vm: apt-cache names no kernel for linux-image-amd64 (is the package list current?)" >&2
        return 1
    fi
    work=$(mktemp -d "$cache/fetch.XXXXXX")
    trap 'rm -rf "$work"' RETURN
    # apt's download user must be able to write there.
    chmod 0777 "$work"
    (cd "$work" && apt-get download -qq "$package")
    dpkg-deb --fsys-tarfile "$work"/*.deb |
        tar -x -C "$work" --wildcards './boot/vmlinuz-*' '*/drivers/input/evdev.ko*' '*/drivers/input/misc/uinput.ko*'
    # An uncompressed kernel boots through PVH, twice as fast: cut out the xz stream inside the bzImage.
    vmlinuz=$(ls "$work"/boot/vmlinuz-*)
    offset=$(python3 -c 'import sys; print(open(sys.argv[1], "rb").read().find(b"\xfd7zXZ\x00"))' "$vmlinuz")
    if [ "$offset" -lt 0 ]; then
        echo "run-in-vm: no xz stream in $vmlinuz" >&2
        return 1
    fi
    # xz stops with status 1 at the data after the stream; the ELF check below tells a real failure.
    tail -c +$((offset + 1)) "$vmlinuz" | xz -dc >"$work/vmlinux" 2>/dev/null || true
    if [ "$(head -c 4 "$work/vmlinux" | od -An -c | tr -d ' ')" != '177ELF' ]; then
        echo "run-in-vm: could not unpack the kernel of $package" >&2
        return 1
    fi
    mkdir -p "$work/modules"
    for name in evdev uinput; do
        local found
        found=$(find "$work" -name "$name.ko*" -path '*/drivers/input/*' | head -n 1)
        case $found in
        *.xz) xz -dc "$found" >"$work/modules/$name.ko" ;;
        *.zst) zstd -qdc "$found" >"$work/modules/$name.ko" ;;
        *) cp "$found" "$work/modules/$name.ko" ;;
        esac
    done
    rm -rf "$modules"
    mv "$work/modules" "$modules"
    mv "$work/vmlinux" "$kernel"
    echo "$package" >"$cache/package"
}

# One fetch at a time, however many tests start at once.
exec 9>"$cache/lock"
flock 9
if [ ! -s "$kernel" ] || [ ! -s "$modules/uinput.ko" ] || [ ! -s "$modules/evdev.ko" ]; then
    echo "run-in-vm: fetching the kernel (once per build tree)"
    fetch_kernel
fi
flock -u 9

root=$(mktemp -d)
image=$root.cpio
log=$root.log
trap 'rm -rf "$root" "$image" "$log"' EXIT
# The machine's root as on any system: other users may pass through it (mktemp made it 0700).
chmod 0755 "$root"
mkdir -p "$root"/{bin,dev,proc,sys,tmp,run,modules,test}
# The image's own /tmp, writable by all as on any system; no file system is mounted over it, since the files
# copied in below keep their paths and a checkout may well lie under /tmp.
chmod 1777 "$root/tmp"
cp /bin/busybox "$root/bin/busybox"
for applet in sh mount insmod poweroff; do
    ln -s busybox "$root/bin/$applet"
done
cp "$modules"/evdev.ko "$modules"/uinput.ko "$root/modules/"
# The program without its debug information (less to load), and every library it needs at its own path.
objcopy --strip-debug "$program" "$root/test/program"
ldd "$program" | awk '{ for (i = 1; i <= NF; i++) if ($i ~ /^\//) print $i }' | sort -u |
    while read -r library; do
        mkdir -p "$root$(dirname "$library")"
        cp -L "$library" "$root$library"
    done

quote() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
arguments=
for argument in "$@"; do
    arguments+=" $(quote "$argument")"
done
# The sanitizers' options reach the program inside too, with the suppression files they name.
exports=
for variable in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS TSAN_OPTIONS; do
    value=${!variable:-}
    [ -n "$value" ] || continue
    exports+="export $variable=$(quote "$value")"$'\n'
    for file in $(printf '%s\n' "$value" | tr ': ' '\n\n' | sed -n 's/^suppressions=//p'); do
        mkdir -p "$root$(dirname "$file")"
        cp "$file" "$root$file"
    done
done
cat >"$root/init" <<INIT
#!/bin/sh
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
insmod /modules/evdev.ko
insmod /modules/uinput.ko
cd /tmp
${exports}HOME=/tmp /test/program$arguments
status=\$?
# On a line of its own, whatever the program left unfinished on its last.
echo
echo "vm-test-exit \$status"
poweroff -f
INIT
chmod +x "$root/init"
# Not compressed: the emulated processor copies it faster than it would unpack it.
(cd "$root" && find . | cpio -o -H newc --quiet) >"$image"

status=0
timeout 300 qemu-system-x86_64 -accel tcg -M pc -m 768 -smp 1 -nodefaults -no-user-config -display none \
    -serial stdio -no-reboot -kernel "$kernel" -initrd "$image" \
    -append "console=ttyS0 quiet panic=-1" </dev/null >"$log" 2>&1 || status=$?
tr -d '\r' <"$log"
if [ "$status" -ne 0 ]; then
    echo "run-in-vm: qemu ended with status $status (124: the time-out)" >&2
    exit 1
fi
result=$(tr -d '\r' <"$log" | sed -n 's/^vm-test-exit \([0-9]*\)$/\1/p' | tail -n 1)
if [ -z "$result" ]; then
    echo "run-in-vm: the program's end never reached the serial console" >&2
    exit 1
fi
exit "$result"
