/*
 * Turns the command line and two environment variables into AppOptions, or into an exit code when
 * there is nothing to run. Defaults and environment values are stored first, and CLI11 then
 * overwrites those whose option was given. The size, frame count and time step go through local
 * variables and reach the result only after a successful parse. Every refusal prints its reason on
 * stderr and returns no options.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/GameDataFolder.h"
#include "core/NumberText.h"
#include "core/Utilities.h"

namespace app {

namespace {

constexpr int kUsageError = 2;
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// "540x960" -> width, height; empty text on success, else what is wrong.
std::string ParseSize(const std::string& text, int& width, int& height)
{
    // For "540x960" the separator is at index 3: the width is read from the three characters
    // before it and the height from everything after it.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return "expected WxH, e.g. 540x960";
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto w = std::from_chars(begin, begin + x, width);
    const auto h = std::from_chars(begin + x + 1, end, height);
    // from_chars stops without an error at the first character it cannot use, so the end pointers
    // are compared too: "540x960px" reads 960 but stops at "p" and is refused. A missing side, as
    // in "x960", or a number too large for int sets ec.
    if (w.ec != std::errc() || w.ptr != begin + x || h.ec != std::errc() || h.ptr != end) {
        return "expected WxH, e.g. 540x960";
    }
    // A negative side such as "-540x960" parses as a number and is refused here. Both outputs are
    // already overwritten by then, which does no harm because the caller drops the options on any
    // error.
    if (width < kMinSide || height < kMinSide || width > kMaxSide || height > kMaxSide) {
        return "each side must be between 64 and 16384";
    }
    return "";
}

constexpr std::size_t kMaxMessageBytes = 300;

// A file or folder option given as "" would quietly mean "none" (no script: a headless run
// that never ends), so an empty name is refused.
CLI::Validator NamesSomething()
{
    // CLI11 takes an empty string from a validator as acceptance and any other text as the error
    // message.
    return CLI::Validator(
        [](const std::string& text) { return text.empty() ? std::string("an empty name names no file") : std::string(); },
        "", "non-empty");
}

std::string FromEnvironment(const char* name)
{
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    // Unset and empty variables both end up as empty text.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

ParsedOptions ParseAppOptions(int argc, char** argv)
{
    AppOptions options;
    // These must be set before the parse: CLI11 writes a bound variable only when its option is
    // given, so --font wins over SUDOKU_FONT, and the variable wins over the empty default.
    options.fontPath = FromEnvironment("SUDOKU_FONT");
    options.boldFontPath = FromEnvironment("SUDOKU_FONT_BOLD");
    // Locals for the options that need more work after the parse. The zeros lie outside the ranges
    // accepted below and are never copied into the result unless the option was given.
    std::string size;
    long frames = 0;
    double dt = 0.0;

    CLI::App cli{"Sudoku: a single-player Sudoku game.", "sudoku"};
    cli.add_option("--data-dir", options.dataDir,
                   "Folder for the save file (default: the per-user preference folder); one that cannot be "
                   "created or written stops the start with 2")
        ->check(NamesSomething());
    cli.add_flag("--headless", options.headless,
                 "No window on screen and no audio device (SDL_AUDIODRIVER may name one)");
    auto* sizeOption = cli.add_option("--size", size, "Window size WxH in screen units (default 540x960)");
    // The bounds are long to match the type of frames; a thousand million still fits where long
    // has 32 bits (at most 2147483647).
    auto* framesOption = cli.add_option("--frames", frames, "Quit after N frames")->check(CLI::Range(1L, 1000000000L));
    // NaN passes any range test (every comparison is false), so the step is checked finite first.
    auto* dtOption = cli.add_option("--dt", dt, "Fixed time step in seconds instead of the clock")
                         ->check(CLI::Validator(
                             [](const std::string& text) {
                                 return core::Utilities::TextToDouble(text) ? std::string() : "not a number of seconds";
                             },
                             "SECONDS", "finite"))
                         ->check(CLI::Range(1e-6, 1.0));
    cli.add_option("--script", options.scriptPath, "Input script: one command per line")->check(NamesSomething());
    cli.add_option("--screenshot", options.screenshotPath, "PNG of the last frame, at exit")->check(NamesSomething());
    cli.add_option("--dump-scene", options.dumpScenePath, "JSON of the scene tree, at exit")->check(NamesSomething());
    options.gameDataDir = DefaultGameDataDir().string();
    cli.add_option("--game-data", options.gameDataDir, "Folder of the game's data files (scene.json, puzzles)")
        ->check(NamesSomething());
    cli.add_option("--font", options.fontPath, "Regular font file (or SUDOKU_FONT)")->check(NamesSomething());
    cli.add_option("--bold-font", options.boldFontPath, "Bold font file (or SUDOKU_FONT_BOLD)")->check(NamesSomething());
    cli.add_flag("--showcase", options.showcase, "Show the developer's showcase scene instead of the game");
    // The text is stored as given, with no check at this point, so a successful parse does not
    // mean that the puzzle is valid.
    cli.add_option("--puzzle", options.puzzleText,
                   "Play this puzzle: 81 (or 36) cells row by row, 1-9 a given, 0 . or - empty");
    // The handle is kept so that --import can exclude this option; giving both is a parse error
    // and returns 2.
    auto* exportOption =
        cli.add_option("--export", options.exportPath, "Write the progress (save and statistics) to FILE and exit");
    cli.add_option("--import", options.importPath,
                   "Replace the progress with FILE's (the current save is kept as save.json.before-import) and exit")
        ->excludes(exportOption);

    cli.footer(
        "Input script: one command per line, run one per frame unless it waits; # starts a "
        "comment.\n"
        "  tap PATH | tap-at X Y | drag X1 Y1 X2 Y2 SECONDS | key [ctrl+|shift+|alt+]NAME\n"
        "  wait SECONDS | screenshot FILE | dump FILE | pause | resume | quit\n"
        "PATH: object names from the top joined by \"/\"; X, Y: canvas units (1080 x 1920 on a "
        "9:16 window, taller or wider on a taller or wider one; origin bottom-left). A bad line exits with 2.");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by throwing as well, with exit code 0, so it has to be told apart
        // from real errors before anything goes to stderr.
        if (e.get_exit_code() == 0) {
            cli.exit(e);  // --help
            return ParsedOptions{std::nullopt, 0};
        }
        // CLI11's message quotes the bad value whole; a long one is cut.
        std::fprintf(stderr, "%s\nRun with --help for more information.\n",
                     core::Utilities::Excerpt(e.what(), kMaxMessageBytes).c_str());
        return ParsedOptions{std::nullopt, kUsageError};
    }
    // count() tells whether the option was given, which the text alone cannot: an empty size given
    // on purpose still reaches ParseSize and is refused for having no "x".
    if (sizeOption->count() > 0) {
        const std::string problem = ParseSize(size, options.width, options.height);
        if (!problem.empty()) {
            std::fprintf(stderr, "--size \"%s\": %s\n", core::Utilities::Excerpt(size).c_str(), problem.c_str());
            return ParsedOptions{std::nullopt, kUsageError};
        }
    }
    // Without the option, the optional stays empty, which means no frame limit; the same test
    // below leaves dt empty, which means the real clock.
    if (framesOption->count() > 0)
        options.frames = frames;
    if (dtOption->count() > 0)
        options.dt = dt;
    return ParsedOptions{options, 0};
}

}  // namespace app
