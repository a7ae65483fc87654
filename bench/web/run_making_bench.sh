#!/usr/bin/env bash
# Browser figures of making puzzles on the device (see making.js), beside the native ones of
# bench_device_making. Builds the site and the test's node modules first.
#   run_making_bench.sh [SEEDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/build-web.sh"
extra=()
command -v npm >/dev/null || extra+=(npm)
"$root/scripts/install-deps.sh" chromium "${extra[@]}"
(cd "$root/tests/web" && { [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error; })
node "$root/bench/web/making.js" "$root/build-web/site" "${1:-40}"
