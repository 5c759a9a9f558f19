#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "The windowed Tessaly program is not part of this build yet: running the demo scenario in tessaly-sim,"
echo "which drives Tessaly's real core with a simulated camera and desktop and prints what it does."
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
"$top/build/tools/tessaly-sim/tessaly-sim" --trace <"$top/tools/tessaly-sim/scenarios/demo.sim"
