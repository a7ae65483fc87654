#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game
# (try ./play.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/bin/sudoku ]; then
  echo "The game itself is not built yet: only the libraries and tools are. Nothing to start."
  exit 0
fi
exec build/bin/sudoku "$@"
