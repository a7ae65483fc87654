#!/usr/bin/env bash
# Every shipped set's recipe, run again, makes the set's first puzzles byte for byte: the sets
# are reproducible from the seeds in scripts/make-puzzles.sh, so a change to the creator that
# changes its puzzles (its search, its draws, its checks) shows here until the sets are made
# again.
#   recipes_remake_shipped_sets.sh SUDOKU_MAKER REPO
set -euo pipefail
maker="$1"
repo="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# The game makes puzzles on the device by the recipes it ships beside the sets.
if ! diff <("$repo/scripts/make-puzzles.sh" --recipes) "$repo/data/puzzles/recipes.txt"; then
  echo "data/puzzles/recipes.txt is not what scripts/make-puzzles.sh --recipes prints"
  failed=1
fi
while read -r group recipe; do
  # shellcheck disable=SC2086 # the recipe is a list of options
  "$maker" $recipe --count 3 --jobs 3 --out "$work/$group" 2>"$work/$group.log" || {
    echo "$group: sudoku-maker failed:"; cat "$work/$group.log"; failed=1; continue; }
  for file in 0001.txt 0002.txt 0003.txt; do
    if ! cmp -s "$work/$group/$file" "$repo/data/puzzles/$group/$file"; then
      echo "$group/$file differs from what the recipe makes now: $recipe"
      failed=1
    fi
  done
done < <("$repo/scripts/make-puzzles.sh" --recipes)
exit "$failed"
