#!/usr/bin/env bash
# Browser figures of the web build (see bench.js): frame work during a swipe and a popup zoom
# at 412x915 x 2.625, first frame after load, idle CPU. Builds the site and the test's
# node modules first. Then the bytes of an update that changes only the game (update_bytes.js).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/build-web.sh"
extra=()
command -v npm >/dev/null || extra+=(npm)
"$root/scripts/install-deps.sh" chromium "${extra[@]}"
(cd "$root/tests/web" && { [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error; })
node "$root/bench/web/bench.js" "$root/build-web/site"
node "$root/bench/web/update_bytes.js" "$root/build-web/site"
