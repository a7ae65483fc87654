#pragma once

#include <filesystem>
#include <vector>

#include "core/Result.h"
#include "monetization/AdRecords.h"
#include "monetization/CurrencyRecords.h"
#include "scene/GameRecords.h"
#include "services/SoundRecords.h"
#include "services/Theme.h"
#include "ui/PopupRecords.h"

namespace scene {

// Everything the designer data folder says about the game, read and checked as a whole
// before anything is built: scene.json's records (each owner's loader reads its own keys)
// and the puzzle texts its groups name.
struct SceneFileData {
    std::filesystem::path scenePath;
    GameRecords game;
    services::ThemeSettings themes;
    std::vector<services::SoundRecord> sounds;
    std::vector<ui::PopupRecord> popups;
    monetization::CurrencySettings currencies;
    monetization::AdSettings ads;
};

// The ids of the popups the game scene builds; the "popups" record describes each of them
// and names no other (the not-enough popup's id comes from the currencies record).
inline constexpr const char* PuzzleCompletePopupId = "puzzle_complete";
inline constexpr const char* GameSettingsPopupId = "game_settings";
inline constexpr const char* NewGamePopupId = "new_game";
inline constexpr const char* SettingsPopupId = "settings";

// Reads <gameDataDir>/scene.json. The one error says which file and what is wrong with it:
// "data/scene.json: groups[4] (\"6x6\"): the puzzle folder \"puzzles/6x6\" does not exist".
core::Result<SceneFileData> LoadSceneFile(const std::filesystem::path& gameDataDir);

}  // namespace scene
