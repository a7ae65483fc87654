#!/usr/bin/env bash
# The whole game's speed and size figures, with their targets:
#   start-up to the first frame of the main screen   < 300 ms   (sudoku --headless --frames 1)
#   a new puzzle: tap to the game screen shown       < 30 ms    (bench_game, SDL offscreen)
#   an idle game screen                              draws only when its clock ticks, < 1% CPU
#   peak memory of a played session                  < 80 MB    (max resident set size)
#   bench/game/run_game_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build="${1:-build}"
game="$build/bin/sudoku"
bench="$build/bin/bench_game"
[ -x "$game" ] && [ -x "$bench" ] || { echo "build first: cmake --build $build" >&2; exit 1; }

echo "== in-process frames (SDL offscreen 1080x1920, median of 9)"
"$bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 2>/dev/null | grep -E "median|Benchmark|---"

python3 - "$game" <<'PY'
import os, re, resource, statistics, subprocess, sys, tempfile, time
game = sys.argv[1]
env = dict(os.environ)
env.pop("SDL_AUDIODRIVER", None)

print("== start-up to the first frame of the main screen (540x960 headless, median of 15)")
firsts, walls = [], []
for _ in range(15):
    data = tempfile.mkdtemp()
    start = time.perf_counter()
    done = subprocess.run([game, "--headless", "--frames", "1", "--data-dir", data],
                          capture_output=True, text=True, env=env)
    walls.append((time.perf_counter() - start) * 1000)
    found = re.search(r"first frame after ([0-9.]+) ms", done.stderr)
    if found:
        firsts.append(float(found.group(1)))
print("main to first frame: median %.1f ms; whole process: median %.1f ms"
      % (statistics.median(firsts), statistics.median(walls)))

def ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])

print("== idle game screen, real clock, 8 s after the puzzle is up")
data = tempfile.mkdtemp()
script = os.path.join(data, "idle.txt")
with open(script, "w") as f:
    f.write("wait 0.3\ntap Canvas/screens/main/group_easy\nwait 12\n")
process = subprocess.Popen([game, "--headless", "--data-dir", data, "--script", script],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
time.sleep(2.0)
hz = os.sysconf("SC_CLK_TCK")
before, started = ticks(process.pid), time.monotonic()
time.sleep(8.0)
after, ended = ticks(process.pid), time.monotonic()
process.kill()
process.wait()
print("CPU while idle: %.2f %% of one core" % (100.0 * (after - before) / hz / (ended - started)))

print("== peak memory of a session: main, three new puzzles, statistics, popups, 9x9 and 6x6")
data = tempfile.mkdtemp()
script = os.path.join(data, "session.txt")
with open(script, "w") as f:
    f.write("\n".join([
        "wait 0.3", "tap Canvas/screens/main/group_easy", "wait 0.5",
        "tap Canvas/screens/game/settings_button", "wait 0.5", "key Escape", "wait 0.5",
        "key Escape", "wait 0.5", "tap Canvas/screens/main/group_expert", "wait 0.5",
        "key Escape", "wait 0.5", "tap Canvas/screens/main/group_6x6", "wait 0.5",
        "key Escape", "wait 0.5", "tap Canvas/screens/main/stats_button", "wait 0.5",
        "key Escape", "wait 0.5", "tap Canvas/screens/main/settings_button", "wait 0.5",
        "tap Canvas/popups/settings/panel/theme_choice/theme_Dark", "wait 0.5", ""]))
subprocess.run([game, "--headless", "--dt", "0.02", "--data-dir", data, "--script", script],
               capture_output=True, env=env)
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024.0
print("peak resident memory: %.1f MB" % peak)
PY
