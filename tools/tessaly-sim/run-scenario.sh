#!/usr/bin/env bash
# Runs one scenario through a harness and compares its event log with the golden log beside it.
#   run-scenario.sh HARNESS SCENARIO.sim [--update]
# A line "# args: ..." in the scenario gives the harness's options. When SCENARIO.err exists, the harness
# must fail with status 2 and print exactly that on standard error. --update rewrites the golden files
# from this run instead of comparing (only when asked: a test never updates them by itself).
set -u
harness=$1
scenario=$2
mode=${3:-}
golden=${scenario%.sim}.log
errors=${scenario%.sim}.err

args=$(sed -n 's/^# args: *//p' "$scenario" | head -n 1)
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
# shellcheck disable=SC2086
(cd "$workdir" && "$harness" $args) <"$scenario" >"$workdir/run.log" 2>"$workdir/err.log"
status=$?
# Messages name files by their whole path: the temporary program folder is shown as "." in the log.
sed "s|$workdir/|./|g" "$workdir/run.log" >"$workdir/out.log"

if [ "$mode" = "--update" ]; then
    cp "$workdir/out.log" "$golden"
    if [ $status -ne 0 ]; then cp "$workdir/err.log" "$errors"; fi
    echo "updated $golden"
    exit 0
fi

failed=0
if [ -f "$errors" ]; then
    if [ $status -ne 2 ]; then echo "expected exit status 2, got $status"; failed=1; fi
    if ! diff -u "$errors" "$workdir/err.log"; then failed=1; fi
elif [ $status -ne 0 ]; then
    echo "harness failed with status $status:"; cat "$workdir/err.log"; failed=1
fi
if ! diff -u "$golden" "$workdir/out.log"; then failed=1; fi
exit $failed
