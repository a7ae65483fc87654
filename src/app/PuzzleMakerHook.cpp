// The browser build's hooks for its checks and figures: window.sudoku.makePuzzle(options, seed)
// makes one puzzle in the page at once, so a test can compare it with the native build's
// puzzle of the same recipe and seed and a benchmark can time it; makePuzzleBetweenFrames does
// it as the game does, in pieces between frames, so a benchmark can watch the frames.
#include <array>
#include <string>

#include "creator/CreatorRecipe.h"
#include "services/DevicePuzzleMaker.h"

namespace {

std::string lastMade;
// Made between frames: "" while making, then the text or "-" for none.
std::string madeBetweenFrames;
// The page writes the recipe here, NUL-terminated, before calling sudoku_make_puzzle.
std::array<char, 1024> optionsBuffer{};

}  // namespace

// "used" keeps and exports both in the WebAssembly build (as EMSCRIPTEN_KEEPALIVE does, without
// emscripten's header outside the SDL layer).
extern "C" __attribute__((used)) char* sudoku_puzzle_options_buffer()
{
    return optionsBuffer.data();
}

// The puzzle of the recipe in the options buffer and the seed. The text stays valid until the
// next call; "" for a recipe that does not read or a puzzle not made.
extern "C" __attribute__((used)) const char* sudoku_make_puzzle(int seed)
{
    optionsBuffer.back() = '\0';
    const core::Result<creator::CreatorRecipe> recipe = creator::CreatorRecipe::Parse(optionsBuffer.data());
    lastMade.clear();
    if (recipe) {
        const services::DevicePuzzleMaker::Made made = services::DevicePuzzleMaker::MakeNow(recipe.Value(), seed);
        lastMade = made.ok ? made.text : std::string();
    }
    return lastMade.c_str();
}

// Starts making the puzzle of the options buffer's recipe and the seed in the running game's
// scene; false when the recipe does not read or there is no scene.
extern "C" __attribute__((used)) int sudoku_start_making(int seed)
{
    optionsBuffer.back() = '\0';
    const core::Result<creator::CreatorRecipe> recipe = creator::CreatorRecipe::Parse(optionsBuffer.data());
    madeBetweenFrames.clear();
    if (!recipe) {
        return 0;
    }
    const auto done = [](const services::DevicePuzzleMaker::Made& made) {
        madeBetweenFrames = made.ok ? made.text : std::string("-");
    };
    return services::DevicePuzzleMaker::Start(recipe.Value(), seed, done, true) != nullptr ? 1 : 0;
}

// "" while the puzzle started last is being made, then its text, or "-" when none was made.
extern "C" __attribute__((used)) const char* sudoku_made_between_frames()
{
    return madeBetweenFrames.c_str();
}
