#!/usr/bin/env bash
# Compares sudoku-maker with Debian's qqwing, single-threaded, side by side in one run:
#  1. minimal unique 9 x 9 puzzles:
#     qqwing --generate N --one-line   against   sudoku-maker --box 3x3 --clues 0 --count N --jobs 1
#     the best of three wall-clock times of each and their ratio, then the instructions per
#     puzzle of both under callgrind (the difference of two runs of different lengths, so
#     start-up cancels out; repeatable on a noisy machine);
#  2. each shipped set's recipe (scripts/make-puzzles.sh --recipes) against qqwing's nearest
#     difficulty, the level qqwing itself gives the set's puzzles (qqwing --solve --stats):
#     easy (singles) and 6x6 against qqwing easy, medium (pointing, box-line, pairs) against
#     qqwing intermediate, hard and expert against qqwing expert (qqwing knows no triple,
#     quad, fish, wing or chain, so it has to guess to solve them);
#  3. how sudoku-maker scales with --jobs.
#   --count N         puzzles per timed minimal run (default 2000)
#   --recipe-count N  puzzles per timed recipe run (default 100)
#   --build DIR       build folder (default build-bench, Release)
set -euo pipefail
cd "$(dirname "$0")/.."

count=2000
recipe_count=100
build=build-bench
while [ $# -gt 0 ]; do
  case "$1" in
    --count) count="$2"; shift ;;
    --recipe-count) recipe_count="$2"; shift ;;
    --build) build="$2"; shift ;;
    -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "compare-qqwing.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done

scripts/install-deps.sh qqwing valgrind
if ! log=$(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release 2>&1 &&
           cmake --build "$build" --target sudoku-maker 2>&1); then
  echo "$log" >&2
  exit 1
fi
maker="$build/bin/sudoku-maker"
qqwing=$(command -v qqwing || echo /usr/games/qqwing)

# Best of three wall-clock seconds of a command (output discarded).
best_time() {
  local best=""
  for _ in 1 2 3; do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    best=$(awk -v b="$best" -v s="$start" -v e="$end" 'BEGIN { t = e - s; if (b == "" || t < b) b = t; print b }')
  done
  echo "$best"
}

# Instructions callgrind counts for a command.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected :/ { print $NF }'
}

echo "== minimal unique 9 x 9 puzzles, one thread, $count puzzles"
q=$(best_time "$qqwing" --generate "$count" --one-line)
m=$(best_time "$maker" --box 3x3 --clues 0 --count "$count" --jobs 1)
awk -v q="$q" -v m="$m" -v n="$count" 'BEGIN {
  printf "qqwing        %8.3f s  %9.1f puzzles/s\n", q, n / q
  printf "sudoku-maker  %8.3f s  %9.1f puzzles/s\n", m, n / m
  printf "ratio         %8.1f x\n", q / m }'

echo "== instructions per puzzle (callgrind)"
q1=$(instructions "$qqwing" --generate 5 --one-line)
q2=$(instructions "$qqwing" --generate 25 --one-line)
m1=$(instructions "$maker" --box 3x3 --clues 0 --count 20 --jobs 1)
m2=$(instructions "$maker" --box 3x3 --clues 0 --count 220 --jobs 1)
awk -v q1="$q1" -v q2="$q2" -v m1="$m1" -v m2="$m2" 'BEGIN {
  q = (q2 - q1) / 20; m = (m2 - m1) / 200
  printf "qqwing        %12.0f instructions/puzzle\n", q
  printf "sudoku-maker  %12.0f instructions/puzzle\n", m
  printf "ratio         %12.1f x\n", q / m }'

echo "== shipped recipes against qqwing's nearest difficulty, one thread, $recipe_count puzzles each"
nearest() {
  case "$1" in
    easy | 6x6) echo easy ;;
    medium) echo intermediate ;;
    *) echo expert ;;
  esac
}
while read -r group recipe; do
  difficulty=$(nearest "$group")
  # shellcheck disable=SC2086 # the recipe is a list of options
  m=$(best_time "$maker" $recipe --count "$recipe_count" --jobs 1)
  q=$(best_time "$qqwing" --generate "$recipe_count" --difficulty "$difficulty" --one-line)
  awk -v g="$group" -v d="$difficulty" -v q="$q" -v m="$m" -v n="$recipe_count" 'BEGIN {
    printf "%-7s %9.1f puzzles/s   qqwing %-12s %8.1f puzzles/s   ratio %6.1f x\n", g, n / m, d, n / q, q / m }'
done < <(scripts/make-puzzles.sh --recipes)

echo "== sudoku-maker --jobs scaling ($((count * 4)) puzzles, $(nproc) cores)"
one=$(best_time "$maker" --box 3x3 --clues 0 --count $((count * 4)) --jobs 1)
for jobs in 1 2 4 8 $(nproc); do
  [ "$jobs" -gt "$(nproc)" ] && continue
  t=$(best_time "$maker" --box 3x3 --clues 0 --count $((count * 4)) --jobs "$jobs")
  awk -v j="$jobs" -v t="$t" -v one="$one" -v n=$((count * 4)) 'BEGIN {
    printf "--jobs %-3d %8.3f s  %9.1f puzzles/s  speed-up %5.2f x (%.2f per job)\n", j, t, n / t, one / t, one / t / j }'
done
