#pragma once

#include <filesystem>
#include <string>

namespace engine::sdl {

// Where the player reads the game's licence and the notices of what it bundles.
//
// In a browser: "THIRD-PARTY-NOTICES.txt", the site's own file beside the page (every
// library and font the site bundles, with its licence). On the desktop, as a file:// address,
// the first of these that exists beside the designer data folder:
//   <data>/../doc/sudoku/copyright   the installed game (/usr/share/sudoku beside
//                                   /usr/share/doc/sudoku): the licence and what the
//                                   package bundles (nothing; the libraries are packages)
//   <data>/../LICENSE                the build tree, whose data is the source tree's data/
// "" when neither is there (data named elsewhere with --game-data).
std::string NoticesAddressFor(const std::filesystem::path& gameDataDir);

// "file://" and the absolute path, percent-encoded except for unreserved bytes and "/".
std::string FileAddress(const std::filesystem::path& file);

}  // namespace engine::sdl
