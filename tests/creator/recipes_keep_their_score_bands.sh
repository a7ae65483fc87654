#!/usr/bin/env bash
# The 9 x 9 recipes of scripts/make-puzzles.sh keep score bands that never overlap, in the order
# the sets climb (each band's lowest above the highest of the one before), and what a recipe
# makes from a fresh seed lies in its band: a harder set never shows a lower score than an
# easier one, whatever the seed.
#   recipes_keep_their_score_bands.sh SUDOKU_MAKER REPO PUZZLES
set -euo pipefail
maker="$1"
repo="$2"
count="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
previous_max=""
previous_group=""
while read -r group recipe; do
  # shellcheck disable=SC2086 # the recipe is a list of options
  set -- $recipe
  box="" min="" max="" options=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --box) box="$2"; options+=("$1" "$2"); shift ;;
      --min-score) min="$2"; options+=("$1" "$2"); shift ;;
      --max-score) max="$2"; options+=("$1" "$2"); shift ;;
      --seed) shift ;;  # replaced by a fresh one
      *) options+=("$1") ;;
    esac
    shift
  done
  [ "$box" = 3x3 ] || continue
  if [ -z "$min" ] && [ -n "$previous_group" ]; then
    echo "$group: no --min-score, so its band can reach below $previous_group's"; failed=1
  fi
  if [ -n "$previous_group" ] && [ -z "$previous_max" ]; then
    echo "$previous_group: no --max-score, so its band can reach into $group's"; failed=1
  elif [ -n "$previous_max" ] && [ -n "$min" ] && [ "$min" -le "$previous_max" ]; then
    echo "$group: band starts at $min, not above $previous_group's highest $previous_max"; failed=1
  fi
  seed=$(( $(od -An -N4 -tu4 /dev/urandom) % 1000000 + 1 ))
  if ! "$maker" "${options[@]}" --seed "$seed" --count "$count" --jobs 2 >"$work/$group.txt" 2>"$work/$group.log"; then
    echo "$group: sudoku-maker failed with --seed $seed:"; cat "$work/$group.log"; failed=1
  else
    # "  rating: score LOW to HIGH, median ...": every puzzle's score lies in the band.
    read -r low high < <(sed -n 's/^ *rating: score \(-\{0,1\}[0-9]*\) to \(-\{0,1\}[0-9]*\),.*/\1 \2/p' "$work/$group.log")
    made=$(grep -c . "$work/$group.txt" || true)
    if [ "$made" -ne "$count" ] || [ -z "${low:-}" ]; then
      echo "$group: made $made puzzles of $count with --seed $seed"; failed=1
    elif { [ -n "$min" ] && [ "$low" -lt "$min" ]; } || { [ -n "$max" ] && [ "$high" -gt "$max" ]; }; then
      echo "$group: --seed $seed made scores $low to $high, outside its band ${min:-any} to ${max:-any}"; failed=1
    else
      echo "$group: $count puzzles from --seed $seed score $low to $high (band ${min:-any} to ${max:-any})"
    fi
  fi
  previous_max="$max"
  previous_group="$group"
done < <("$repo/scripts/make-puzzles.sh" --recipes)
exit "$failed"
