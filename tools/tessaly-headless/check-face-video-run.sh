#!/usr/bin/env bash
# Runs tessaly-headless on a video of the moving face in absolute positioning with --trace, and checks that
# the tracker's targets followed the face's true path, and the cursor drew that path scaled by the gains:
# within 2 screen pixels rms of it, and covering it. The Motion setting is at its most responsive: the
# default smoothing holds each axis back on its own by up to 20 pixels while the head moves, and so rounds
# off the path's shape by its design, not by anything the face source does.
#   check-face-video-run.sh TESSALY_HEADLESS FACE_VIDEO
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seconds=10
"$2" "$work/face.mkv" "$work/path.csv" "$seconds"
# A second longer than the video: the run ends on "No data" once the file has played.
(cd "$work" && "$1" --source "face:video:$work/face.mkv" --absolute --smoothing 10 --seconds $((seconds + 1)) --trace) \
    >"$work/trace.txt"
read -r width height < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
python3 - "$work/path.csv" "$work/trace.txt" "$width" "$height" <<'PY'
import math
import sys

path_file, trace_file, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
# Absolute positioning at the default speed 3 on a 640 x 480 camera: screen pixels per camera pixel, the
# horizontal axis mirrored (the camera faces the user).
gain_x, gain_y = width / 640 * 3, height / 480 * 3
truth = [tuple(map(float, line.split(",")[1:])) for line in open(path_file)]
expected = [(-gain_x * x, gain_y * y) for x, y in truth]

# Fifty frames into tracking Tessaly puts the cursor to the screen's centre once, and the head's position
# then maps there: the path is compared from then on.
home = (width // 2, height // 2)
targets, centred, cursor, found = 0, False, [], []
for line in open(trace_file):
    words = line.split()
    if len(words) == 5 and words[1] == "target":
        targets += 1
        found.append((float(words[3]), float(words[4])))
    elif len(words) == 4 and words[1] == "cursor" and targets > 0:
        at = (int(words[2]), int(words[3]))
        if centred:
            cursor.append(at)
        centred = centred or (targets >= 40 and at == home)
print(f"{len(truth)} pictures, {targets} frames with the target, {len(cursor)} cursor calls after the centring")
if targets < 0.8 * len(truth) or len(cursor) < 0.6 * len(truth):
    print("the face was not followed through the video")
    sys.exit(1)

def nearest_on(points, p):
    # The point of the polyline through points nearest to p.
    best, best_d = None, math.inf
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy)))
        q = (ax + t * dx, ay + t * dy)
        d = math.dist(p, q)
        if d < best_d:
            best, best_d = q, d
    return best

def off_path(points, path):
    # Where on the face the point sits is the follower's choice, so a path is compared up to a shift: the
    # one that fits it best onto the true path. The rms distance of the points from the true path from
    # its picture `first` on, or of that path from the points, whichever is larger.
    shift = [sum(p[i] for p in points) / len(points) - sum(e[i] for e in path) / len(path) for i in (0, 1)]
    for _ in range(10):
        moved = [(x - shift[0], y - shift[1]) for x, y in points]
        nearest = [nearest_on(path, p) for p in moved]
        shift = [sum(p[i] - q[i] for p, q in zip(points, nearest)) / len(points) for i in (0, 1)]
    moved = [(x - shift[0], y - shift[1]) for x, y in points]
    off = math.sqrt(sum(math.dist(p, nearest_on(path, p)) ** 2 for p in moved) / len(moved))
    # And the other way round, so points that cover only a part of the path do not pass.
    covered = path[first:-10]
    uncovered = math.sqrt(sum(math.dist(e, nearest_on(moved, e)) ** 2 for e in covered) / len(covered))
    return max(off, uncovered)

first = 10
camera_error = off_path(found, truth)
print(f"targets off the true path {camera_error:.3f} camera px rms")
first = 70
screen_error = off_path(cursor, expected)
print(f"cursor off the true path scaled by the gains {screen_error:.2f} screen px rms")
sys.exit(0 if camera_error <= 0.5 and screen_error <= 2.0 else 1)
PY
