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

# The profile reader's fuzz target, built by clang with everything it calls instrumented for the fuzzer
# and the address and undefined sanitizers, runs for a bounded time on the checked-in inputs.
fuzz=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTESSALY_BUILD_FUZZ=ON
      -DTESSALY_BUILD_GUI=OFF -DTESSALY_BUILD_BENCH=OFF)
cmake -S "$top" -B "$top/build-fuzz" -G Ninja "${fuzz[@]}" >"$top/build-fuzz.configure.log" 2>&1 ||
    { cat "$top/build-fuzz.configure.log"; exit 1; }
cmake --build "$top/build-fuzz" --target read_profile_fuzzer --parallel "$jobs"
ctest --test-dir "$top/build-fuzz" -R read_profile_fuzz --output-on-failure
