#!/usr/bin/env bash
# Builds the benchmarks (Release) or uses a given build dir, runs them and prints what a frame costs:
# nanoseconds, the share of one core at 120 frames per second, and allocations per frame.
#
#   bench/run-bench.sh [BUILD_DIR] [benchmark options, e.g. --benchmark_filter=Tracked]
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-bench"
if [[ $# -gt 0 && $1 != -* ]]; then
    build=$1
    shift
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTESSALY_BUILD_GUI=OFF -DTESSALY_BUILD_TESTS=OFF -DTESSALY_BUILD_BENCH=ON >&2
fi
buildType=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [[ $buildType != Release ]]; then
    echo "note: $build is a '$buildType' build; numbers of a Release build are the ones to quote" >&2
fi
cmake --build "$build" --target tessaly_bench >&2

json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/bench/tessaly_bench" --benchmark_out="$json" --benchmark_out_format=json "$@" >&2

python3 - "$json" <<'PY'
import json
import sys

FRAMES_PER_SECOND = 120
# Nanoseconds a frame that each of these should stay under.
TIME_GOALS = {"BM_TrackedFrame/10": 2000.0, "BM_TrackerFrame/256": 10000.0, "BM_SmootherStep": 350.0}
# Ratios against OpenCV, (above, at most): the segmentation may take 1.5 times the threshold up to 50 dots
# and twice at 500, and is faster than Grana's labelling on every picture.
RATIO_GOALS = {
    "BM_Segmentation": {"ours_vs_threshold": (None, lambda name: 2.0 if name.endswith("/500") else 1.5)},
    "BM_SegmentationWorstCase": {"grana_vs_ours": (1.0, None)},
}
# The face follower runs on the capture thread at a webcam's 30 pictures a second, where OpenCV's optical
# flow allocates its own buffers: its goals are time and no dropped picture, not zero allocations.
# One search of the detector runs on a thread of its own beside it: told, with no goal of its own.
FACE_GOALS = {"BM_FaceFollowing": ("median_ms", 1.5), "BM_FaceSourceAt30fps": ("dropped", 0.5),
              "BM_FaceDetection": (None, None)}
TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
# One cursor call of the back ends without X11, on the frame thread.
CURSOR_CALL_PREFIXES, CURSOR_CALL_NS = ("BM_Uinput", "BM_Wayland"), 20000.0

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]
# With --benchmark_repetitions only the mean and median rows are worth a line.
if any(r.get("run_type") == "aggregate" for r in runs):
    runs = [r for r in runs if r.get("aggregate_name") in ("mean", "median")]

print(f"{'benchmark':<32} {'ns/frame':>12} {'core @120 Hz':>13} {'allocs/frame':>13}")
failed = False
for r in runs:
    ns = r["real_time"] * TO_NS[r["time_unit"]]
    share = ns * FRAMES_PER_SECOND / 1e9 * 100.0
    run_name = r.get("run_name", r["name"])
    judged = r.get("aggregate_name", "median") == "median"
    # The face benchmarks take the face's size as their argument: BM_FaceFollowing/100.
    family = run_name.split("/")[0]
    if family in FACE_GOALS:
        counter, limit = FACE_GOALS[family]
        shown = ", ".join(f"{k} {r[k]:g}" for k in ("median_ms", "p99_ms", "max_ms", "allocs_per_picture",
                                                     "found_share", "pictures", "frames", "dropped",
                                                     "max_late_ms") if k in r)
        if family == "BM_FaceDetection":
            shown = f"{r['real_time']:.1f} {r['time_unit']} a search, {shown}"
        print(f"{r['name']:<32} {shown}")
        if counter is not None and judged and r.get(counter, 0.0) >= limit:
            print(f"  goal missed: {run_name} {counter} should stay under {limit:g}", file=sys.stderr)
        continue
    if "library_allocs_per_frame" in r:
        # A system library's own allocations (libwayland's messages): told, not failed.
        allocs = r["library_allocs_per_frame"]
        print(f"{r['name']:<32} {ns:>12.1f} {share:>12.4f}% {allocs:>13.3f} (the library's)")
    else:
        allocs = r.get("allocs_per_frame", float("nan"))
        ratios = "  ".join(f"{k} {r[k]:.2f}" for k in ("ours_vs_threshold", "grana_vs_ours") if k in r)
        print(f"{r['name']:<32} {ns:>12.1f} {share:>12.4f}% {allocs:>13.3f}  {ratios}".rstrip())
        if allocs != 0:
            failed = True
    if judged and run_name.startswith(CURSOR_CALL_PREFIXES) and ns >= CURSOR_CALL_NS:
        print(f"  goal missed: {run_name} should stay under {CURSOR_CALL_NS / 1000:.0f} us", file=sys.stderr)
    if judged and run_name in TIME_GOALS and ns >= TIME_GOALS[run_name]:
        print(f"  goal missed: {run_name} should stay under {TIME_GOALS[run_name]:.0f} ns", file=sys.stderr)
    for counter, (above, most) in RATIO_GOALS.get(family, {}).items():
        limit = most(run_name) if callable(most) else most
        if judged and counter in r and ((above is not None and r[counter] <= above) or
                                        (limit is not None and r[counter] > limit)):
            print(f"  goal missed: {run_name} {counter} {r[counter]:.2f}", file=sys.stderr)
if failed:
    print("allocations on the frame path: every benchmark should show 0 per frame", file=sys.stderr)
    sys.exit(1)
PY
