#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game
# (try ./play.sh --help).
#   ./play.sh --web [--host ADDRESS] [--port N]   builds the browser version and serves it on
#                                                 http://127.0.0.1:8080 (--host 0.0.0.0 lets a
#                                                 phone on the same network open it)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  shift
  scripts/build-web.sh
  exec python3 scripts/serve-web.py "$@"
fi
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/bin/sudoku ]; then
  echo "The game itself is not built yet: only the libraries and tools are. Nothing to start."
  exit 0
fi
exec build/bin/sudoku "$@"
