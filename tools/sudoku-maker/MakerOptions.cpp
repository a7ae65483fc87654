/*
 * Turns the maker tool's command line into checked options, or into a text to print with an exit
 * code. CLI11 handles the syntax and fills numbers and flags directly, while the box, the strategy
 * lists and the tiers arrive as strings that Validate reads afterwards together with the range
 * checks. The first problem found ends the work with a message; only a job count above the number
 * of cores is lowered with a note instead. Nothing is printed here: the caller gets texts, exit
 * code and options in one result.
 */
#include "MakerOptions.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <climits>
#include <cmath>
#include <sstream>

#include "core/Utilities.h"
#include "creator/RecipeFields.h"
#include "creator/Strategy.h"
#include "creator/WorkingBoard.h"
#include "puzzle/BoardLimits.h"

using namespace creator;
using namespace puzzle;

namespace {

// Exit code for a command line that CLI11 or Validate refuses, apart from the 1 that the --budget
// help names for a puzzle not made.
constexpr int BadInput = 2;

constexpr std::size_t MaxMessageBytes = 300;

// An option given as "" would read as its default (CLI11 converts "" to 0): refused instead.
CLI::Validator NotEmpty()
{
    // CLI11 takes an empty string from a check as a pass and any other string as the error
    // message.
    return CLI::Validator(
        [](const std::string& text) { return text.empty() ? std::string("an empty value is not one") : std::string(); },
        "", "non-empty");
}
// Reads one to three decimal digits and leaves `side` untouched on failure. The length limit keeps
// std::stoi in range, as 999 is the largest value it can meet. Signs and spaces are refused, "03"
// reads as 3, and "0" passes here because limits are left to ReadBox.
bool ReadSide(const std::string& text, int& side)
{
    if (text.empty() || text.size() > 3) {
        return false;
    }
    for (const char c : text) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // outside ASCII may have.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    side = std::stoi(text);
    return true;
}

// Returns a message for a bad box and nullopt for a good one, as Validate does too. The text is
// split at its first x, so "2x3" gives 2 rows and 3 columns, while "2x3x4" leaves "3x4" for the
// columns and fails on the second x. The rows may already be stored when the columns fail.
std::optional<std::string> ReadBox(const std::string& text, MakerOptions& options)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || !ReadSide(text.substr(0, x), options.boxRows) ||
        !ReadSide(text.substr(x + 1), options.boxCols)) {
        return "--box: \"" + core::Utilities::Excerpt(text) + "\" is not ROWSxCOLS (for example 3x3 or 2x3)";
    }
    if (options.boxRows < minBoxSide || options.boxCols < minBoxSide) {
        return "--box: \"" + core::Utilities::Excerpt(text) + "\": a box needs at least 1 row and 1 column";
    }
    if (!IsValidBoxSide(options.boxRows) || !IsValidBoxSide(options.boxCols)) {
        return "--box: \"" + core::Utilities::Excerpt(text) + "\": the game reads boxes of " + std::to_string(minBoxSide) + " to " +
               std::to_string(maxBoxSide) + " rows and columns";
    }
    // Two sides that are each allowed can still make too large a board, since its side is their
    // product.
    if (options.BoardSize() > WorkingBoard::MaxSize) {
        return "--box: \"" + core::Utilities::Excerpt(text) + "\" makes a " + std::to_string(options.BoardSize()) + " x " +
               std::to_string(options.BoardSize()) + " board; the creator makes boards of at most " +
               std::to_string(WorkingBoard::MaxSize) + " x " + std::to_string(WorkingBoard::MaxSize);
    }
    return std::nullopt;
}

// Reads the string options into `options` and checks everything else, stopping at the first
// problem. After a message the options may be half filled and must not be used.
std::optional<std::string> Validate(MakerOptions& options, const std::string& box, const std::string& require,
                                    const std::string& reject, const std::string& tiers)
{
    if (auto problem = ReadBox(box, options)) {
        return problem;
    }
    // Needs the box to be read already: 2x3 makes a 6 x 6 board, so --clues may then be 0 to 36.
    const int cells = options.BoardSize() * options.BoardSize();
    if (options.clues < 0 || options.clues > cells) {
        return "--clues: " + std::to_string(options.clues) + " is outside 0 ... " + std::to_string(cells) +
               " (the cells of a " + std::to_string(options.BoardSize()) + " x " + std::to_string(options.BoardSize()) +
               " board)";
    }
    if (auto problem = ReadStrategyList("--require", require, options.required)) {
        return problem;
    }
    if (auto problem = ReadStrategyList("--reject", reject, options.rejected)) {
        return problem;
    }
    // Both lists are indexed by strategy number, so a clash is one index set in both.
    for (int i = 0; i < StrategyCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (options.required[at] && options.rejected[at]) {
            return "--require and --reject both name " + std::string(StrategyName(static_cast<Strategy>(i))) +
                   ": no puzzle can need it and not need it";
        }
    }
    if (options.count < 1) {
        return "--count: " + std::to_string(options.count) + " is below 1";
    }
    if (options.jobs < 1) {
        return "--jobs: " + std::to_string(options.jobs) + " is below 1";
    }
    // Every puzzle's seed must be a positive int: 0 or less would seed from the clock.
    if (options.seed < 1 || options.seed > INT_MAX - (options.count - 1)) {
        return "--seed: " + std::to_string(options.seed) + " must lie in 1 ... " +
               std::to_string(INT_MAX - (options.count - 1)) + " (puzzle i gets seed + i)";
    }
    // NaN compares false with everything and would slip past the second test alone.
    if (!std::isfinite(options.timeout) || options.timeout < 0.0f) {
        return "--timeout: must be 0 (no limit) or a positive number of seconds";
    }
    // Empty means that --tier was not given, since NotEmpty refuses an explicit "". The tiers in
    // `kept` then stay at their defaults.
    if (!tiers.empty()) {
        if (auto problem = ReadTiers(tiers, options.kept)) {
            return problem;
        }
    }
    // Equal bounds pass and keep just that one score.
    if (options.kept.minScore > options.kept.maxScore) {
        return "--min-score " + std::to_string(options.kept.minScore) + " is above --max-score " +
               std::to_string(options.kept.maxScore);
    }
    if (options.budget < 0) {
        return "--budget: " + std::to_string(options.budget) + " is below 0 (0 means no limit)";
    }
    return std::nullopt;
}

}  // namespace

// `cores` is both the default and the upper limit for --jobs, so it must be at least 1, or the
// default itself would be refused.
ParsedMakerOptions ParseMakerOptions(const std::vector<std::string>& arguments, int cores)
{
    MakerOptions options;
    options.jobs = cores;
    // CLI11 keeps references to these strings and to the fields of `options` and writes through
    // them during parse, so they have to outlive that call.
    std::string box;
    std::string require;
    std::string reject;
    std::string tiers;

    CLI::App app{
        "Makes Sudoku puzzles and writes them as puzzle texts: the seed, the box rows, the box\n"
        "columns, then every cell's solution value row by row, clues marked with a leading t.\n"
        "Puzzle i of a run is made with seed --seed + i, so the output is the same for any --jobs.",
        "sudoku-maker"};
    app.add_option("--box", box, "Box shape ROWSxCOLS: 3x3 makes 9 x 9 boards, 2x3 makes 6 x 6 ones")
        ->required()
        ->type_name("RxC");
    app.add_option("--clues", options.clues,
                   "Clues to leave; clues are taken away while the solution stays unique, so a puzzle may keep "
                   "more (0 makes minimal puzzles)")
        ->required()
        ->type_name("N");
    app.add_flag("--force-clues", options.forceClues, "Accept only puzzles with exactly --clues clues");
    app.add_option("--require", require,
                   "Comma-separated strategies of which each puzzle must need at least one: " + StrategyNames())
        ->type_name("LIST");
    app.add_option("--reject", reject, "Comma-separated strategies no puzzle may need (same names as --require)")
        ->type_name("LIST");
    app.add_option("--seed", options.seed, "Seed of the first puzzle; puzzle i gets seed + i")
        ->capture_default_str()
        ->type_name("N");
    app.add_option("--count", options.count, "Puzzles to make")->capture_default_str()->type_name("N");
    // The help names the rule and not the captured default, because options.jobs already holds
    // this machine's core count.
    app.add_option("--jobs", options.jobs, "Puzzles made at the same time (default: the number of cores)")
        ->type_name("N");
    app.add_option("--timeout", options.timeout,
                   "Seconds a full-grid fill may take before the attempt starts over; 0 means no limit. A limit "
                   "makes the output depend on the machine's speed")
        ->capture_default_str()
        ->type_name("SECONDS");
    app.add_option("--out", options.outDir, "Folder to write 0001.txt, 0002.txt, ... into (default: stdout)")
        ->type_name("DIR");
    app.add_flag("--report", options.report, "Print each puzzle's grading report and difficulty rating on stderr");
    app.add_option("--tier", tiers,
                   "Keep only puzzles the difficulty rater puts in this tier or range (e.g. 3 or 1-2): 1 singles "
                   "only, 2 needs pointing, box-line or a pair, 3 a triple or a quad, 4 a fish, a wing or a chain, "
                   "5 cannot be solved by these")
        ->type_name("N[-M]");
    app.add_option("--min-score", options.kept.minScore, "Keep only puzzles the difficulty rater scores at least this")
        ->type_name("N");
    app.add_option("--max-score", options.kept.maxScore, "Keep only puzzles the difficulty rater scores at most this")
        ->type_name("N");
    app.add_option("--budget", options.budget,
                   "Search steps each puzzle may take over all its attempts; a puzzle not made within it ends the "
                   "run with an error (exit 1). Steps, not seconds, so results do not depend on the machine; 0 "
                   "means no limit")
        ->capture_default_str()
        ->type_name("STEPS");

    // --require and --reject are left out: an empty list reaches ReadStrategyList just as an
    // option not given does.
    for (const char* name : {"--box", "--clues", "--seed", "--count", "--jobs", "--timeout", "--out", "--tier",
                             "--min-score", "--max-score", "--budget"}) {
        app.get_option(name)->check(NotEmpty());
    }

    ParsedMakerOptions parsed;
    // CLI11's parse for a vector takes the arguments from the back, so they must be handed over in
    // reverse order.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to come first, or --help would
        // end as bad input.
        parsed.out = app.help();
        parsed.exitCode = 0;
        return parsed;
    } catch (const CLI::ParseError& error) {
        // CLI11 quotes the bad value whole; a long one is cut.
        parsed.err = "sudoku-maker: " + core::Utilities::Excerpt(error.what(), MaxMessageBytes) +
                     "\nRun with --help for more information.\n";
        parsed.exitCode = BadInput;
        return parsed;
    }
    if (const std::optional<std::string> problem = Validate(options, box, require, reject, tiers)) {
        parsed.err = "sudoku-maker: " + *problem + "\n";
        parsed.exitCode = BadInput;
        return parsed;
    }
    // Asking for 16 jobs on 8 cores runs 8 with a note in err, and the exit code is left alone.
    // Lowering the number does not change the puzzles, since each seed depends only on the
    // puzzle's index.
    if (options.jobs > cores) {
        parsed.err = "sudoku-maker: --jobs " + std::to_string(options.jobs) + " is more than the " +
                     std::to_string(cores) + " cores here; using " + std::to_string(cores) + "\n";
        options.jobs = cores;
    }
    // Reached only when parsing and all checks have passed; the early returns above hand out no
    // options.
    parsed.options = options;
    return parsed;
}
