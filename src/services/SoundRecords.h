#pragma once

#include <string>
#include <vector>

#include "core/JsonNode.h"
#include "core/Result.h"
#include "engine/Backend.h"
#include "services/SoundInfo.h"

namespace services {

// One entry of the "sounds" record of data/scene.json:
//
//   "sounds": {
//     "list": [
//       {"id": "number-placed", "type": "SoundEffect", "clip": "placed", "volume": 0.8},
//       {"id": "music", "type": "Music", "clip": "calm-loop", "volume": 0.4,
//        "playAndLoopOnStart": true}, ...]
//   }
//
// "clip" names one of GameSounds::ClipNames; "volume" (0..1, default 1) and
// "playAndLoopOnStart" (default false) are optional. Ids are unique and include every id of
// SoundIds::Required. Errors name the record and the problem.
struct SoundRecord {
    std::string id;
    SoundType type = SoundType::SoundEffect;
    std::string clip;
    bool playAndLoopOnStart = false;
    float clipVolume = 1.0f;
};

core::Result<std::vector<SoundRecord>> LoadSoundRecords(const core::JsonNode& sounds);

// The sounds the records name, each with its clip name; the SoundManager makes the clips when
// they are first needed. The records must have been checked by LoadSoundRecords.
std::vector<SoundInfo> MakeSoundInfos(const std::vector<SoundRecord>& records);

}  // namespace services
