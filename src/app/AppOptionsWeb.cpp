#include <cstdio>

#include "app/AppOptions.h"
#include "app/GameDataFolder.h"

namespace app {

// The browser build's options. The page starts the game with no command line, so every option
// keeps its default; the command-line parser (CLI11 and the iostreams under it, about a tenth
// of the wasm) is left out of the download.
ParsedOptions ParseAppOptions(int argc, char** /*argv*/)
{
    if (argc > 1) {
        std::fprintf(stderr, "the browser build takes no command-line options\n");
        return ParsedOptions{std::nullopt, 2};
    }
    AppOptions options;
    options.gameDataDir = DefaultGameDataDir().string();
    return ParsedOptions{options, 0};
}

}  // namespace app
