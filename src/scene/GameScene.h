#pragma once

#include "scene/SceneFile.h"

namespace engine {
class Scene;
}

namespace scene {

// Builds the whole game into an empty scene from the checked designer data:
//
//   Managers/            SaveManager, ThemeManager, SoundManager, CurrencyManager,
//                        PopupManager, ScreenManager, GameManager (in this order: each
//                        finds the ones before it while it is created)
//   Canvas/background
//   Canvas/screens/      main, game (with the board), stats
//   Canvas/top_bar/      back_button
//   Canvas/popups/       puzzle_complete, game_settings, settings, new_game, not_enough_hints
//   Canvas/Ads           the ad controller (and the simulated SDK's banner and
//                        interstitial when SUDOKU_AD_SDK=simulated)
//
// The first frame then shows the main screen.
void BuildGameScene(engine::Scene& scene, const SceneFileData& data);

}  // namespace scene
