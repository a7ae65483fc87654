#pragma once

#include <filesystem>

namespace app {

// The folder the game reads its designer data (scene.json, puzzles) from unless --game-data
// names one: the installed copy relative to the binary (share/sudoku beside bin/) when it is
// there, so an installed game starts from any working folder; otherwise the source tree's
// data/ the binary was built from, which is how the build tree runs.
std::filesystem::path DefaultGameDataDir();

}  // namespace app
