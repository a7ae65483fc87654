#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/PcmBuffer.h"
#include "services/ClipRecipe.h"

namespace services {

// The game's sounds, made in code (no audio files ship). Each clip name stands
// for one recipe; the "sounds" scene record names them.
//
//   "placed"     a soft marimba tock (a number or a note goes in)
//   "incorrect"  two gentle falling notes (a wrong number)
//   "erased"     a short airy whoosh (erase, undo, a note taken out)
//   "hint"       a rising bell sparkle (a hint placed)
//   "complete"   a small major fanfare ringing out (puzzle complete)
//   "click"      a tiny tick (buttons)
//   "calm-loop"  16 s of slow pads, bass and bell melody that loop seamlessly (music)
namespace GameSounds {

inline constexpr std::array<std::string_view, 7> ClipNames = {"placed",   "incorrect", "erased",   "hint",
                                                              "complete", "click",     "calm-loop"};

// The clip's samples, or nothing for a name that is not in ClipNames.
std::optional<engine::PcmBuffer> Make(std::string_view clipName);
// The same clip to be made a part at a time (the music tone by tone; a short effect is one
// part, made at once).
std::optional<ClipRecipe> Recipe(std::string_view clipName);

engine::PcmBuffer Placed();
engine::PcmBuffer Incorrect();
engine::PcmBuffer Erased();
engine::PcmBuffer Hint();
engine::PcmBuffer Complete();
engine::PcmBuffer Click();
// Every tone wraps around the end, so the last chord's release runs into the first bar.
engine::PcmBuffer CalmLoop();
ClipRecipe CalmLoopRecipe();

}  // namespace GameSounds

}  // namespace services
