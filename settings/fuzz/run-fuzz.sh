#!/usr/bin/env bash
# Runs the profile reader's fuzz target for a bounded time from the checked-in inputs and fails on any
# finding, or when the fuzzer reaches fewer coverage points than the instrumented profile code gives (then
# only the harness was instrumented). run-fuzz.sh FUZZER WORK_DIR SEEDS_DIR SECONDS MIN_COVERAGE
set -euo pipefail
fuzzer=$1 work=$2 seeds=$3 seconds=$4 least=$5
mkdir -p "$work/corpus" "$work/findings"
# Each input is saved and read back three times: in memory, where there is a memory file system.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
log="$work/fuzz.log"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$seeds" >"$log" 2>&1 &
pid=$!
wait "$pid" || status=$?
# The harness's scratch file is named after its process.
rm -f "${TMPDIR:-/tmp}/tessaly-fuzz-$pid.xml"
if [ "$status" != 0 ]; then
    echo "the fuzzer found a fault (exit $status); the input is in $work/findings:"
    tail -n 60 "$log"
    exit 1
fi
coverage=$(sed -n 's/.*INITED cov: \([0-9]*\).*/\1/p' "$log" | head -n1)
final=$(sed -n 's/.*DONE *cov: \([0-9]*\).*/\1/p' "$log" | tail -n1)
echo "coverage points: ${coverage:-none} from the checked-in inputs, ${final:-none} after $seconds s"
if [ -z "$coverage" ] || [ "$coverage" -lt "$least" ]; then
    echo "fewer than $least coverage points: the code under test is not instrumented"
    tail -n 20 "$log"
    exit 1
fi
