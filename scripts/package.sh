#!/usr/bin/env bash
# Builds the Debian package of Tessaly and Ostrevo: package.sh [BUILD_DIR]
# BUILD_DIR defaults to build-package, configured for the package (installed under /usr, no tests) on
# first use; an existing build tree (the test build, say) is packaged as it is. Prints the package's path.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build=$(realpath -m "${1:-$top/build-package}")
if [ ! -f "$build/CMakeCache.txt" ]; then
    "$top/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
        -DTESSALY_BUILD_TESTS=OFF -DTESSALY_BUILD_BENCH=OFF
else
    cmake --build "$build" --parallel "$(nproc)"
fi
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >"$build/package.log" 2>&1) || { cat "$build/package.log"; exit 1; }
deb=$(ls "$build"/package/tessaly_*.deb)
# The package must be clean for Debian's checks: lintian may warn, never fail.
if command -v lintian >/dev/null; then
    lintian --fail-on error --suppress-tags-from-file "$top/packaging/lintian-overrides" "$deb" >&2 || {
        echo "lintian found errors in $deb" >&2
        exit 1
    }
fi
echo "$deb"
