#!/usr/bin/env bash
# Browser figures of the web build (see bench.js): tap to first pixel, frame work during a
# swipe and a popup zoom at 412x915 x 2.625, first frame after load (cold, warm, CPU x1 and
# x4), save writes per minute, idle CPU. Builds the site and the test's node modules first.
# Further site folders (another build, e.g. of main) are measured beside it in the same run:
#   bench/web/run_web_bench.sh [OTHER_SITE_DIR...]
# Then, for each site, the bytes of an update that changes only the game (update_bytes.js).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/build-web.sh"
extra=()
command -v npm >/dev/null || extra+=(npm)
"$root/scripts/install-deps.sh" chromium "${extra[@]}"
(cd "$root/tests/web" && { [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error; })
node "$root/bench/web/bench.js" "$root/build-web/site" "$@"
for site in "$root/build-web/site" "$@"; do node "$root/bench/web/update_bytes.js" "$site"; done
