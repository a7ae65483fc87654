#pragma once

#include <array>
#include <string_view>

namespace services {

// The sound ids the game's code plays; the "sounds" scene record must hold the first five
// (the loader checks).
namespace SoundIds {

inline constexpr std::string_view NumberPlaced = "number-placed";
inline constexpr std::string_view NumberIncorrect = "number-incorrect";
inline constexpr std::string_view Erased = "erased";
inline constexpr std::string_view HintPlaced = "hint-placed";
inline constexpr std::string_view PuzzleComplete = "puzzle-complete";
// For ButtonSound on the game's buttons.
inline constexpr std::string_view ButtonClick = "button-click";
// The looping background music, started by the manager itself.
inline constexpr std::string_view Music = "music";

inline constexpr std::array<std::string_view, 5> Required = {NumberPlaced, NumberIncorrect, Erased, HintPlaced,
                                                             PuzzleComplete};

}  // namespace SoundIds

}  // namespace services
