#pragma once

#include <optional>
#include <string>

namespace app {

// The `sudoku` binary's command line: how a player, a test or a check drives it.
struct AppOptions {
    // Persistent-data folder; empty = SDL's per-user preference path.
    std::string dataDir;
    // Offscreen video, software renderer, no audio device unless SDL_AUDIODRIVER names one.
    bool headless = false;
    int width = 540;
    int height = 960;
    // Quit after this many frames.
    std::optional<long> frames;
    // Fixed game-time step per frame instead of the real clock.
    std::optional<double> dt;
    std::string scriptPath;
    // Written at exit: PNG of the last frame, JSON of the scene tree.
    std::string screenshotPath;
    std::string dumpScenePath;
    // The game's designer data (scene.json, puzzles); default: DefaultGameDataDir().
    std::string gameDataDir;
    // Fonts (defaults: DejaVu Sans; also settable through SUDOKU_FONT / SUDOKU_FONT_BOLD).
    std::string fontPath;
    std::string boldFontPath;
    // The developer's scene that exercises the engine and services instead of the game.
    bool showcase = false;
    // A puzzle to play at once, in the text form a player pastes (81 or 36 cells).
    std::string puzzleText;
    // Instead of playing: copy the progress to this file, or install it from this one.
    std::string exportPath;
    std::string importPath;
};

struct ParsedOptions {
    std::optional<AppOptions> options;  // none: exit with exitCode (help printed, or an error)
    int exitCode = 0;
};

// Usage errors exit with 2, after a message on stderr; --help exits with 0.
ParsedOptions ParseAppOptions(int argc, char** argv);

}  // namespace app
