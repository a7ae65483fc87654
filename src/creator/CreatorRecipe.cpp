/*
 * Turns a line of option words into a filled recipe and hands that recipe to a worker. Parse walks
 * the words in option-value pairs, ReadOption writes each value into the matching field, and
 * CheckRanges looks at the finished whole. The first problem found ends the parse with a message
 * meant for the user, so a half-filled recipe is never returned. Configure then copies the fields
 * into the worker one setter at a time.
 */
#include "creator/CreatorRecipe.h"

#include <charconv>
#include <limits>
#include <optional>

#include "core/TextSplit.h"
#include "creator/RecipeFields.h"
#include "creator/Strategy.h"
#include "creator/SudokuCreatorWorker.h"
#include "creator/WorkingBoard.h"

namespace creator {

namespace {

// Limits one side only; ReadBox also limits the product, since 5x5 would give rows of 25 cells.
constexpr int MaxBoxSide = 5;

// The whole text must be the number: an empty text, a leading space or plus sign, trailing
// characters ("30a") and a value too large for the field's type all give false. from_chars leaves
// the field as it was when it finds no number or one out of range, but "30a" has already stored
// 30.
template <typename Number>
bool ReadNumber(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [at, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && at == end;
}

// Splits at the first x of either case, so "2x3" gives 2 rows and 3 columns. A missing x has to be
// caught first, because npos + 1 wraps to 0. The sides are written before they are checked, so on
// false the recipe may hold a bad shape and must be dropped.
bool ReadBox(const std::string& text, CreatorRecipe& recipe)
{
    const std::size_t x = text.find_first_of("xX");
    return x != std::string::npos && ReadNumber(text.substr(0, x), recipe.boxRows) &&
           ReadNumber(text.substr(x + 1), recipe.boxCols) && recipe.boxRows >= 1 && recipe.boxCols >= 1 &&
           recipe.boxRows <= MaxBoxSide && recipe.boxCols <= MaxBoxSide &&
           recipe.boxRows * recipe.boxCols <= WorkingBoard::MaxSize;
}

// One option and its value (none for a flag); the problem, or nothing.
std::optional<std::string> ReadOption(const std::string& option, const std::string& value, CreatorRecipe& recipe,
                                      std::string& tiers)
{
    // Generic over the field because budget is a long long while the other numbers are ints; each
    // is range-checked for its own type.
    const auto numberOf = [&](auto& field) -> std::optional<std::string> {
        if (ReadNumber(value, field)) {
            return std::nullopt;
        }
        return option + ": \"" + value + "\" is not a whole number";
    };
    if (option == "--box") {
        if (!ReadBox(value, recipe)) {
            return "--box: \"" + value + "\" is not ROWSxCOLS with sides 1 ... 5 (for example 3x3 or 2x3)";
        }
        return std::nullopt;
    }
    if (option == "--clues") {
        return numberOf(recipe.clues);
    }
    if (option == "--require") {
        return ReadStrategyList(option, value, recipe.required);
    }
    if (option == "--reject") {
        return ReadStrategyList(option, value, recipe.rejected);
    }
    if (option == "--tier") {
        tiers = value;
        return ReadTiers(value, recipe.kept);
    }
    if (option == "--min-score") {
        return numberOf(recipe.kept.minScore);
    }
    if (option == "--max-score") {
        return numberOf(recipe.kept.maxScore);
    }
    if (option == "--seed") {
        return numberOf(recipe.seed);
    }
    if (option == "--budget") {
        return numberOf(recipe.budget);
    }
    return "unknown option \"" + option + "\"";
}

// Rules that need the finished recipe. The clue limit follows from the box: 2x3 gives size 6, so 0
// ... 36 clues.
std::optional<std::string> CheckRanges(const CreatorRecipe& recipe)
{
    const int size = recipe.boxRows * recipe.boxCols;
    if (recipe.clues < 0 || recipe.clues > size * size) {
        return "--clues: " + std::to_string(recipe.clues) + " is outside 0 ... " + std::to_string(size * size);
    }
    if (recipe.seed < 1) {
        return "--seed: " + std::to_string(recipe.seed) + " is below 1";
    }
    if (recipe.budget < 0) {
        return "--budget: " + std::to_string(recipe.budget) + " is below 0 (0 means no limit)";
    }
    if (recipe.kept.minScore > recipe.kept.maxScore) {
        return "--min-score is above --max-score";
    }
    return std::nullopt;
}

}  // namespace

// Copies both parts, so the result does not depend on the line staying alive.
std::optional<CreatorRecipe::Line> CreatorRecipe::SplitLine(const std::string& line)
{
    std::string_view groupId;
    std::string_view options;
    if (!core::TextSplit::FirstWordAndRest(line, groupId, options)) {
        return std::nullopt;
    }
    return Line{std::string(groupId), std::string(options)};
}

// Options may come in any order, and a repeated number option keeps its last value. Because a
// value is taken without looking at it, "--box --clues" is refused as a bad box rather than as a
// missing value.
core::Result<CreatorRecipe> CreatorRecipe::Parse(std::string_view options)
{
    CreatorRecipe recipe;
    // Both lists get an entry for every strategy up front, so they have full length even when
    // --require and --reject are absent.
    recipe.required.assign(StrategyCount, false);
    recipe.rejected.assign(StrategyCount, false);
    const std::vector<std::string_view> words = core::TextSplit::Words(options);
    std::string tiers;
    bool hasBox = false;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string option(words[at]);
        std::string value;
        // The only option without a value; every other word, known or not, takes the next word
        // with it.
        if (option != "--force-clues") {
            if (at + 1 == words.size()) {
                return core::Result<CreatorRecipe>::Fail(option + ": a value is missing");
            }
            value = words[++at];
        }
        recipe.forceClues = recipe.forceClues || option == "--force-clues";
        hasBox = hasBox || option == "--box";
        if (option == "--force-clues") {
            continue;
        }
        if (std::optional<std::string> problem = ReadOption(option, value, recipe, tiers)) {
            return core::Result<CreatorRecipe>::Fail(*problem);
        }
    }
    // The box must be given even though the fields default to 3x3.
    if (!hasBox) {
        return core::Result<CreatorRecipe>::Fail("--box is missing");
    }
    // Runs after the loop because --clues may come before the --box that sets its limit.
    if (std::optional<std::string> problem = CheckRanges(recipe)) {
        return core::Result<CreatorRecipe>::Fail(*problem);
    }
    return core::Result<CreatorRecipe>::Ok(std::move(recipe));
}

// The seed comes from the argument and the recipe's own seed is not used here, so one recipe can
// serve for many puzzles.
void CreatorRecipe::Configure(SudokuCreatorWorker& worker, int puzzleSeed) const
{
    worker.SetBoxRows(boxRows);
    worker.SetBoxCols(boxCols);
    worker.SetDesiredNumClues(clues);
    worker.SetForceNumClues(forceClues);
    worker.SetRejectedStrategies(rejected);
    worker.SetRequiredStrategies(required);
    worker.SetSeed(puzzleSeed);
    worker.SetKeptRatings(kept);
    worker.SetStepBudget(budget);
}

}  // namespace creator
