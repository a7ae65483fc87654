#!/usr/bin/env bash
# Regenerates every puzzle set the game ships, data/puzzles/<group>/0001.txt ..., with
# sudoku-maker. The puzzles depend only on the settings below (each set has its own seeds and
# no time limit), never on the machine or the number of jobs, so a run reproduces the committed
# files byte for byte.
#   --count N   puzzles per set (default 100)
#   --build DIR build folder for sudoku-maker (default build-puzzles)
#   --recipes   print each set's name and sudoku-maker options, one set a line, and make nothing
set -euo pipefail
cd "$(dirname "$0")/.."

count=100
build=build-puzzles
recipes_only=false
while [ $# -gt 0 ]; do
  case "$1" in
    --count) count="$2"; shift ;;
    --build) build="$2"; shift ;;
    --recipes) recipes_only=true ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "make-puzzles.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done

# Only sudoku-maker and the libraries under it are built; their output shows only on failure.
if ! $recipes_only && ! log=$(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BENCH=OFF 2>&1 &&
           cmake --build "$build" --target sudoku-maker 2>&1); then
  echo "$log" >&2
  exit 1
fi
maker="$build/bin/sudoku-maker"

# Writes a set beside the old one and swaps it in only when the whole set was made.
make_set() {
  local group="$1"
  shift
  if $recipes_only; then
    echo "$group $*"
    return
  fi
  local fresh="data/puzzles/.$group.new"
  rm -rf "$fresh"
  echo "== $group" >&2
  "$maker" "$@" --count "$count" --out "$fresh"
  rm -rf "data/puzzles/$group"
  mv "$fresh" "data/puzzles/$group"
}

beyond_singles=naked-pair,naked-triple,hidden-pair,hidden-triple,naked-quad,hidden-quad,pointing,box-line,random

# The game reads the recipes (data/puzzles/recipes.txt) to make more puzzles of a set's kind
# on the device; a full run writes them beside the sets.

# Each set keeps what the grader promised before and what the difficulty rater puts it in
# (--tier), and each 9 x 9 set has a score band of its own: the bands never overlap, so a
# harder set never shows a lower score than an easier one, whatever the seed (the summary line
# "rating:" of each set shows its scores). Bands: Easy up to 79, Medium 80-179, Hard 180-499,
# Expert 500 and up.
# easy: 32 clues, singles only; about half need a hidden single somewhere.
make_set easy --box 3x3 --clues 32 --force-clues --reject "$beyond_singles" --tier 1 --max-score 79 --seed 1001
# medium: at least 30 clues, needs pointing, box-line or a pair; no guessing.
make_set medium --box 3x3 --clues 30 --reject random --tier 2 --min-score 80 --max-score 179 --seed 2001
# hard: at least 25 clues (more than Expert's minimal puzzles), needs a triple or a quad; one
# clue given back when that is what puts a harder puzzle there.
make_set hard --box 3x3 --clues 25 --reject random --tier 3 --min-score 180 --max-score 499 --seed 3001
# expert: needs a fish, a wing or a chain, which the grader does not know; solvable by logic.
make_set expert --box 3x3 --clues 0 --require random --tier 4 --min-score 500 --seed 4301
# 6x6: 2 x 3 boxes, minimal puzzles that need at least one hidden single (score 29 and up),
# singles or at most pointing, box-line or a pair: nearly all tier 1, now and then tier 2 (rare
# among minimal 6 x 6 puzzles, about 1 attempt in 200).
make_set 6x6 --box 2x3 --clues 0 --reject random --tier 1-2 --min-score 29 --seed 5001
$recipes_only || "$0" --recipes >data/puzzles/recipes.txt
