#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tessaly need.
# Idempotent: it asks apt only for packages that are not installed yet.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config dpkg-dev file clang libclang-rt-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-multimedia-dev
    qt6-svg-dev
    libxerces-c-dev libopencv-dev opencv-data
    xvfb xauth x11-utils xinput xdotool openbox imagemagick
    libx11-dev libxtst-dev libxi-dev libxrandr-dev
    at-spi2-core libatspi2.0-dev dbus dbus-x11
    pocketsphinx libpocketsphinx-dev pocketsphinx-en-us libsphinxbase-dev espeak-ng sox
    libcurl4-openssl-dev libudev-dev pulseaudio python3
    libevdev-dev qemu-system-x86 busybox-static cpio xz-utils
    libwayland-dev wayland-protocols libxkbcommon-dev sway
    lintian appstream desktop-file-utils
    # The layout tests measure Chinese, Japanese and Korean captions with the glyphs their users see.
    fonts-noto-cjk
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
