#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite through ctest:
# once with g++, then once more under address + undefined-behaviour sanitizers (clang), the
# creator's worker tests under the thread sanitizer, then every fuzz target for a short time,
# then the browser build played in headless Chromium as a phone (tests/web).
#   --quick      only the g++ build and its tests (skip sanitizers, fuzzing and the browser)
#   --fuzz-time  seconds per fuzz target (default 20)
set -euo pipefail
cd "$(dirname "$0")"

quick=0
fuzz_time=20
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=1 ;;
    --fuzz-time) fuzz_time="$2"; shift ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "test.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done

scripts/install-deps.sh
jobs=$(nproc)

step() { printf '\n== %s\n' "$*"; }

# The builds are the presets of CMakePresets.json (build/, build-asan/, build-tsan/).
step "build (g++)"
cmake --preset gcc >/dev/null
cmake --build --preset gcc -j "$jobs"
step "tests (g++)"
ctest --preset gcc -j "$jobs"

[ "$quick" -eq 1 ] && exit 0

step "build (clang, address + undefined sanitizers, fuzz targets)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
step "tests (sanitizers)"
ctest --preset asan -j "$jobs"

step "thread sanitizer (clang): the creator's workers"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

step "release build (g++, warnings as errors): optimised builds warn differently"
cmake --preset release -B build-release-check -DSUDOKU_WERROR=ON >/dev/null
cmake --build build-release-check -j "$jobs"

step "fuzzing (${fuzz_time}s per target)"
# The same sanitizer options as the asan test preset.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
shopt -s nullglob
for target in build-asan/bin/fuzz_*; do
  name=$(basename "$target")
  work=$(mktemp -d)
  seeds="fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  echo "-- $name"
  if ! "$target" "$work" -max_total_time="$fuzz_time" -print_final_stats=0 >"$work.log" 2>&1; then
    tail -n 60 "$work.log"
    echo "$name found a failing input (see above; libFuzzer wrote it to the current folder)" >&2
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$work.log" || tail -n 1 "$work.log"
  rm -f "$work.log"
  rm -rf "$work"
done

step "browser build, played as a phone (headless Chromium)"
tests/web/run.sh
step "all green"
