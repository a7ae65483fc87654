#!/usr/bin/env bash
# Builds the browser version and plays it in headless Chromium as a phone (phone.test.js).
# Screenshots of every screen, in both themes, go to build-web/test-shots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

scripts/build-web.sh
# npm comes with Debian's nodejs as its own package, and inside other builds of node.
extra=()
command -v npm >/dev/null || extra+=(npm)
scripts/install-deps.sh chromium "${extra[@]}"

# The native puzzle maker, for comparing the puzzles the browser build makes.
export SUDOKU_MAKER=${SUDOKU_MAKER:-$root/build/bin/sudoku-maker}
if [ ! -x "$SUDOKU_MAKER" ]; then
  cmake --preset gcc >/dev/null && cmake --build --preset gcc --target sudoku-maker >/dev/null
fi

cd tests/web
# The lock file pins puppeteer-core and everything under it.
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
  npm ci --no-audit --no-fund --loglevel=error
  touch node_modules
fi
node phone.test.js "$root/build-web/site" "$root/build-web/test-shots"
