#!/usr/bin/env bash
# Frame benchmark medians (software painter, offscreen) and the game binary's start-up to
# first frame. Targets: a forced whole repaint of the 1080x1920 game screen < 4 ms and
# repaint_over_memset <= 6, idle frame < 0.05 ms with no redraw, start-up < 300 ms.
#   bench/engine/run_frame_bench.sh [BUILD_DIR]   (default: build)
# Two builds side by side: compare_builds.sh (times), compare_screens.sh (same pixels),
# callgrind_repaint.sh (instructions per whole repaint).
set -euo pipefail
build="${1:-build}"
bench="$build/bin/bench_engine_frame"
game="$build/bin/sudoku"
[ -x "$bench" ] || { echo "no $bench: build first (cmake --build $build)" >&2; exit 1; }

echo "== frame costs of a board-like screen at 1080x1920 (median of 9 runs)"
"$bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 2>/dev/null | grep -E "median|Benchmark|---"

screens="$build/bin/bench_engine_screens"
if [ -x "$screens" ]; then
  for size in 1080x1920 1080x2400; do
    echo "== the game's screens at $size: forced whole repaint, swipe and popup zoom frames (median of 5)"
    "$screens" --size "$size" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      --benchmark_min_time=0.2 2>/dev/null | grep -E "median|Benchmark|---"
  done
fi

if [ -x "$game" ]; then
  echo "== start-up to first frame: sudoku --headless --frames 1 at 1080x1920 (median of 15)"
  data=$(mktemp -d)
  python3 - "$game" "$data" <<'PY'
import re, statistics, subprocess, sys, time
game, data = sys.argv[1], sys.argv[2]
walls, firsts = [], []
for _ in range(15):
    start = time.perf_counter()
    done = subprocess.run([game, "--headless", "--frames", "1", "--size", "1080x1920",
                           "--data-dir", data], capture_output=True, text=True)
    walls.append((time.perf_counter() - start) * 1000)
    found = re.search(r"first frame after ([0-9.]+) ms", done.stderr)
    if found:
        firsts.append(float(found.group(1)))
print("whole process (start to exit): median %.1f ms" % statistics.median(walls))
if firsts:
    print("inside the process (main to first frame shown): median %.1f ms" % statistics.median(firsts))
PY
  rm -rf "$data"
fi
