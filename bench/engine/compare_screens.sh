#!/usr/bin/env bash
# Whether two builds paint the same pixels: both game binaries play the same input scripts
# (headless, fixed time step) and take screenshots of the main screen, the swipe to the game
# screen, a move, the settings popup's zoom, statistics, the dark theme and a 6x6 game, at
# three window sizes; the screenshots must match pixel for pixel. New puzzles are drawn at
# random, so the games are first started once (by BEFORE) and saved, and both builds continue
# copies of those saves.
#   bench/engine/compare_screens.sh BEFORE_BUILD AFTER_BUILD
set -euo pipefail
before="$(cd "$1" && pwd)"
after="$(cd "$2" && pwd)"
for build in "$before" "$after"; do
  [ -x "$build/bin/sudoku" ] || { echo "no $build/bin/sudoku" >&2; exit 1; }
done
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
for group in easy 6x6; do
  mkdir -p "$work/saved_$group"
  printf 'wait 0.5\ntap Canvas/screens/main/group_%s\nwait 1\nquit\n' "$group" >"$work/start_$group.txt"
  "$before/bin/sudoku" --headless --dt 0.016 --data-dir "$work/saved_$group" --script "$work/start_$group.txt" \
    >"$work/start_$group.log" 2>&1
done
cat >"$work/easy.txt" <<'SCRIPT'
wait 0.5
screenshot main.png
tap Canvas/screens/main/continue
wait 0.1
screenshot swipe.png
wait 1
screenshot game.png
tap Canvas/screens/game/board_area/board/cells/cell_0_1
key 5
wait 0.5
screenshot move.png
tap Canvas/screens/game/settings_button
wait 0.12
screenshot zoom.png
wait 1
screenshot game_settings.png
key Escape
wait 0.5
key Escape
wait 1
tap Canvas/screens/main/stats_button
wait 1
screenshot stats.png
key Escape
wait 1
tap Canvas/screens/main/settings_button
wait 1
tap Canvas/popups/settings/panel/theme_choice/theme_Dark
wait 1
screenshot settings_dark.png
key Escape
wait 1
screenshot main_dark.png
quit
SCRIPT
cat >"$work/6x6.txt" <<'SCRIPT'
wait 0.5
tap Canvas/screens/main/continue
wait 1
screenshot game_6x6.png
quit
SCRIPT
status=0
for size in ${COMPARE_SIZES:-1080x1920 1080x2400 540x960}; do
  for side in before after; do
    build="$before"
    [ "$side" = after ] && build="$after"
    for group in easy 6x6; do
      run="$work/$size/$side/$group"
      mkdir -p "$run"
      cp -r "$work/saved_$group" "$run/data"
      (cd "$work/$size/$side" && "$build/bin/sudoku" --headless --dt 0.016 --size "$size" --data-dir "$run/data" \
        --script "$work/$group.txt" >"$run/log" 2>&1) || { echo "$side $size $group failed:"; tail "$run/log"; exit 1; }
    done
  done
  python3 - "$work/$size" "$size" "$here/../../tests/e2e" <<'PY' || status=1
import filecmp, os, sys
folder, size = sys.argv[1], sys.argv[2]
sys.path.insert(0, sys.argv[3])
from png_image import read_png
shots = sorted(f for f in os.listdir(folder + "/before") if f.endswith(".png"))
bad = 0
for shot in shots:
    a, b = folder + "/before/" + shot, folder + "/after/" + shot
    if not os.path.exists(b):
        print("%s %s: missing after" % (size, shot)); bad += 1; continue
    if filecmp.cmp(a, b, shallow=False):
        print("%s %-18s same pixels" % (size, shot)); continue
    _, _, pa = read_png(a)
    _, _, pb = read_png(b)
    diffs = [(x, y, pa[y][x], pb[y][x]) for y in range(len(pa)) for x in range(len(pa[y])) if pa[y][x] != pb[y][x]]
    worst = max((max(abs(p - q) for p, q in zip(u, v)) for _, _, u, v in diffs), default=0)
    print("%s %-18s %d pixels differ (largest channel difference %d), first %s" % (size, shot, len(diffs), worst, diffs[:1]))
    bad += 1 if diffs else 0
sys.exit(1 if bad else 0)
PY
done
exit $status
