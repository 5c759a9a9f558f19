#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal build, then the core's tests
# under the address/undefined and the thread sanitizers.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"

jobs=$(nproc)
"$top/scripts/build.sh" "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$top/build" --output-on-failure --parallel "$jobs"

# The sanitizer trees share the normal tree's copy of the virtual machine's kernel.
core=(-DCMAKE_BUILD_TYPE=Debug -DTESSALY_BUILD_GUI=OFF -DTESSALY_BUILD_BENCH=OFF "-DTESSALY_VM_CACHE=$top/build/vm-kernel")
"$top/scripts/build.sh" "$top/build-asan" "${core[@]}" "-DTESSALY_SANITIZE=address;undefined"
ctest --test-dir "$top/build-asan" --output-on-failure --parallel "$jobs"

"$top/scripts/build.sh" "$top/build-tsan" "${core[@]}" -DTESSALY_SANITIZE=thread
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$top/scripts/tsan-suppressions.txt" \
    ctest --test-dir "$top/build-tsan" --output-on-failure --parallel "$jobs"
