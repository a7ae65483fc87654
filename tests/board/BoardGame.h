/*
 * Gives a test a board that is ready for play. The constructor wraps a BoardScene, starts the
 * first group's game, waits out the tweens and forgets the sounds so far, so Sounds() reports just
 * what the test itself causes.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "BoardScene.h"
#include "board/PuzzleBoard.h"
#include "game/GameManager.h"
#include "monetization/CurrencyManager.h"

namespace boardtest {

// A scene with one group per fixture text ("g0", "g1", ...), the first game started.
struct Game {
    explicit Game(std::vector<std::string> texts, SceneOptions options = {})
        : scene(WithGroups(std::move(texts), std::move(options)))
    {
        scene.game->PlayNewGame(0);
        scene.Settle();
        scene.ClearSounds();
    }

    static SceneOptions WithGroups(std::vector<std::string> texts, SceneOptions options)
    {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            options.groups.push_back({"g" + std::to_string(i), "Group " + std::to_string(i), {texts[i]}});
        }
        return options;
    }

    board::PuzzleBoard& board() { return *scene.board; }
    // Dereferences the pointer unchecked, so call it just while the board holds a puzzle.
    puzzle::PuzzleData& puzzle() { return *scene.board->ActivePuzzleData(); }
    int Hints() { return scene.currencies->GetAmount("hints"); }

    BoardScene scene;
};

}  // namespace boardtest
