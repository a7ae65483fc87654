#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/AudioClip.h"

namespace services {

enum class SoundType : std::int32_t { SoundEffect = 0, Music = 1 };

// One sound the game knows, as the scene sets it.
struct SoundInfo {
    std::string id;
    // The clip to play; when none, the SoundManager makes `clip` when first needed.
    std::shared_ptr<const engine::AudioClip> audioClip;
    SoundType type = SoundType::SoundEffect;
    // Played looping when the manager starts and whenever its type is switched back on.
    bool playAndLoopOnStart = false;
    // 0..1, given to the audio player.
    float clipVolume = 1.0f;
    // A GameSounds clip name, made by the SoundManager for a sound given no audioClip.
    std::string clip;
};

}  // namespace services
