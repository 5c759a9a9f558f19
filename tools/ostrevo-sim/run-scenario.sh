#!/bin/sh
# Runs one ostrevo-sim scenario in a fresh working directory and compares its output with the golden log
# beside it (NAME.sim -> NAME.log). With --update the golden log is rewritten instead; only then.
# Standard error and a non-zero exit status are part of the compared output, and so is the settings file
# that the run leaves behind, so that a golden log also shows what was saved.
set -eu
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 OSTREVO-SIM SCENARIO.sim [--update]" >&2
    exit 64
fi
sim=$(realpath "$1")
scenario=$(realpath "$2")
update=${3:-}
golden=${scenario%.sim}.log
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
actual=$work/actual.log
status=0
(cd "$work" && "$sim" <"$scenario" >"$work/stdout" 2>"$work/stderr") || status=$?
cp "$work/stdout" "$actual"
if [ "$status" -ne 0 ] || [ -s "$work/stderr" ]; then
    echo "--- stderr" >>"$actual"
    cat "$work/stderr" >>"$actual"
    echo "--- exit $status" >>"$actual"
fi
if [ -f "$work/sim-settings.ini" ]; then
    echo "--- sim-settings.ini" >>"$actual"
    cat "$work/sim-settings.ini" >>"$actual"
fi
if [ "$update" = "--update" ]; then
    cp "$actual" "$golden"
    echo "updated $golden"
    exit 0
elif [ -n "$update" ]; then
    echo "unknown option $update" >&2
    exit 64
fi
if [ ! -f "$golden" ]; then
    echo "no golden log $golden (run with --update to write it)" >&2
    exit 1
fi
diff -u "$golden" "$actual"
