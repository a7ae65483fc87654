#!/usr/bin/env bash
# Instructions of one forced whole repaint of the game screen, counted by callgrind
# (repeatable where timings are not): everything PaintWholeFrame runs (the scene's draw
# calls, the plan and the painting), averaged over the frames the benchmark painted.
#   bench/engine/callgrind_repaint.sh [BUILD_DIR] [WxH]   (defaults: build, 1080x1920)
set -euo pipefail
build="${1:-build}"
size="${2:-1080x1920}"
bench="$build/bin/bench_engine_screens"
[ -x "$bench" ] || { echo "no $bench: build first (cmake --build $build)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=*PaintWholeFrame*" \
  --callgrind-out-file="$out/callgrind.out" "$bench" --size "$size" --benchmark_filter='^FullRepaint' \
  --benchmark_min_time=0.001 --benchmark_format=json >"$out/result.json" 2>"$out/log"
python3 - "$out" "$size" <<'PY'
import json, re, sys
out, size = sys.argv[1], sys.argv[2]
frames = sum(b["iterations"] for b in json.load(open(out + "/result.json"))["benchmarks"])
total = int(re.search(r"Collected : (\d+)", open(out + "/log").read()).group(1))
print("%s: %d whole repaints, %.2f M instructions each" % (size, frames, total / frames / 1e6))
PY
