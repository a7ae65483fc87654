#!/usr/bin/env bash
# Two builds' frame figures side by side, measured in turns in one run so that both see the
# same machine: forced whole repaints of the game screen (ms and repaint_over_memset), and
# each frame of the swipe to the game screen and of the settings popup's zoom, at 1080x1920
# and 1080x2400. Medians over the rounds.
#   bench/engine/compare_builds.sh BEFORE_BUILD AFTER_BUILD [ROUNDS]   (default 5 rounds)
set -euo pipefail
before="$1"
after="$2"
rounds="${3:-5}"
for build in "$before" "$after"; do
  [ -x "$build/bin/bench_engine_screens" ] || { echo "no $build/bin/bench_engine_screens" >&2; exit 1; }
done
python3 - "$before" "$after" "$rounds" <<'PY'
import json, statistics, subprocess, sys
before, after, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
sizes = ["1080x1920", "1080x2400"]
runs = {}  # (build, size) -> list of benchmark lists

def run(build, size):
    out = subprocess.run([build + "/bin/bench_engine_screens", "--size", size, "--benchmark_format=json",
                          "--benchmark_min_time=0.3"], capture_output=True, text=True, check=True).stdout
    return {b["name"].split("/")[0]: b for b in json.loads(out)["benchmarks"]}

for _ in range(rounds):
    for size in sizes:
        for build in (before, after):
            runs.setdefault((build, size), []).append(run(build, size))

def median(build, size, bench, key):
    return statistics.median(r[bench][key] for r in runs[(build, size)])

for size in sizes:
    print("== %s (median of %d rounds)" % (size, rounds))
    print("%-28s %12s %12s %8s" % ("", "before", "after", "ratio"))
    for key, label in (("real_time", "FullRepaint ms"), ("repaint_over_memset", "repaint_over_memset"),
                       ("memset_ms", "memset ms"), ("pixels", "pixels per repaint")):
        b, a = median(before, size, "FullRepaint", key), median(after, size, "FullRepaint", key)
        print("%-28s %12.3f %12.3f %8.2f" % (label, b, a, b / a if a else 0))
    for bench in ("Swipe", "PopupZoom"):
        frames = int(max(median(before, size, bench, "frames"), median(after, size, bench, "frames")))
        print("%s: each frame's ms (tick and drawing), before -> after" % bench)
        cells = []
        for i in range(frames):
            key = "f%02d_ms" % i
            have = lambda build: all(key in r[bench] for r in runs[(build, size)])
            b = median(before, size, bench, key) if have(before) else float("nan")
            a = median(after, size, bench, key) if have(after) else float("nan")
            cells.append("%2d: %5.2f -> %5.2f" % (i, b, a))
        for i in range(0, len(cells), 4):
            print("   " + "   ".join(cells[i:i + 4]))
        print("   slowest frame: %.2f -> %.2f ms" % (median(before, size, bench, "max_ms"),
                                                   median(after, size, bench, "max_ms")))
PY
