#!/usr/bin/env bash
# Builds the browser version and plays it in headless Chromium as a phone (phone.test.js), by
# keyboard through the accessibility tree (access.test.js) and on five screen shapes
# (shapes.test.js). Screenshots go to build-web/test-shots/ and build-web/test-shots/shapes/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

scripts/build-web.sh
# A second build with nothing changed (the game linked again) must give the same site version,
# or every deploy would make every player download the whole game again.
site_version() { sed -n "s/^const VERSION = '\(.*\)';$/\1/p" build-web/site/sw.js; }
first=$(site_version)
rm -f build-web/game/bin/sudoku.js
scripts/build-web.sh 2>/dev/null
if [ "$(site_version)" != "$first" ]; then
  echo "not ok - a second build with nothing changed gave the site version $(site_version), not $first" >&2
  exit 1
fi
echo "ok - a second build with nothing changed keeps the site version $first"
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
node access.test.js "$root/build-web/site"
node shapes.test.js "$root/build-web/site" "$root/build-web/test-shots"
