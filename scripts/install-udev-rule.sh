#!/usr/bin/env bash
# For source builds: installs the udev rule that lets the user at the seat use /dev/uinput (the package
# installs it by itself), and applies it at once. Needs root (asks sudo otherwise).
#   scripts/install-udev-rule.sh            installs the rule
#   scripts/install-udev-rule.sh --remove   removes it again
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rule=60-tessaly-uinput.rules
target=/etc/udev/rules.d/$rule

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

if [ "${1:-}" = "--remove" ]; then
    "${sudo_cmd[@]}" rm -f "$target"
else
    "${sudo_cmd[@]}" install -m 0644 "$top/resources/udev/$rule" "$target"
    # Loaded now, so that the rule applies to the node at once rather than at the next boot.
    "${sudo_cmd[@]}" modprobe uinput 2>/dev/null || true
fi
if command -v udevadm >/dev/null && [ -d /run/udev ]; then
    "${sudo_cmd[@]}" udevadm control --reload-rules
    "${sudo_cmd[@]}" udevadm trigger --action=change --sysname-match=uinput
else
    echo "udev does not run here: the rule applies once it does (at the next boot)."
fi
if [ -e /dev/uinput ]; then
    ls -l /dev/uinput
    if command -v getfacl >/dev/null; then
        getfacl -p /dev/uinput 2>/dev/null | sed -n 's/^user:/  access for user /p' || true
    fi
fi
