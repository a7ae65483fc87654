#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "puzzle/CellCoord.h"
#include "scene/BoardTemplates.h"
#include "support/GameWorld.h"
#include "ui/Popup.h"

namespace monetization {
class CurrencyManager;
}
namespace game {
class GameManager;
}
namespace ui {
class PopupManager;
}
namespace board {
class PuzzleBoard;
class PuzzleBoardCell;
}  // namespace board
namespace services {
class SaveManager;
}
namespace ui {
class Screen;
class ScreenManager;
}  // namespace ui
namespace services {
class SoundManager;
class ThemeManager;
}  // namespace services

namespace boardtest {

// The fixture puzzles: a valid solution for any box shape (stored value of (r, c) is
// (boxCols * (r mod boxRows) + r div boxRows + c) mod boardSize), every cell given except
// the listed blanks. With shift 0 the board number of a cell is its stored value + 1.
int SolutionNumber(int boxRows, int boxCols, int row, int col);
std::string PuzzleText(int boxRows, int boxCols, const std::vector<puzzle::CellCoord>& blanks, int seed = 1);
// Every cell of a board of that shape in row-major order (an empty fixture board).
std::vector<puzzle::CellCoord> AllCells(int boxRows, int boxCols);

// A plain popup that keeps the input of its latest opening.
class RecordingPopup : public ui::Popup {
public:
    std::vector<std::any> lastInData;
    int openings = 0;

protected:
    void OnShowing(const std::vector<std::any>* inData) override
    {
        ++openings;
        lastInData = inData != nullptr ? *inData : std::vector<std::any>{};
        ui::Popup::OnShowing(inData);
    }
};

struct GroupSpec {
    std::string id;
    std::string displayName;
    std::vector<std::string> texts;
};

struct SceneOptions {
    std::vector<GroupSpec> groups;
    int startingHints = 3;
    int hintsPerCompletedPuzzle = 1;
    int numLevelsBetweenAds = 3;
    bool mistakes = true;
    bool notes = true;
    bool numbers = true;
    // Group id and recipe (sudoku-maker's options) for fresh puzzles.
    std::vector<std::pair<std::string, std::string>> recipes;
};

// The game's managers and the real board view on the null backend, in the order the game's
// scene makes them: save, theme (two themes whose colours tell every item id apart), sound
// (a clip per board sound, named after its id), currency ("hints" opening "not_enough"),
// popups ("puzzle_complete", "not_enough", plain popups), screens "main" and "game" (the
// board view inside "game"), then the game manager with the groups. A second scene on the
// same data folder is the next start of the game.
class BoardScene {
public:
    explicit BoardScene(SceneOptions options, std::filesystem::path dataFolder = {});
    ~BoardScene();

    // The colour of a theme item id in the active theme.
    engine::Color ItemColor(const std::string& itemId) const;
    engine::Color Background(int row, int col) const;
    engine::Color NumberColor(int row, int col) const;
    board::PuzzleBoardCell& CellAt(int row, int col) const;
    // Sound ids played since the scene began (or since ClearSounds), in order.
    std::vector<std::string> Sounds() const;
    void ClearSounds();
    // Let screen and popup tweens finish.
    void Settle(float seconds = 1.0f) { world.RunFor(seconds); }
    // Selects a cell as a tap on it does.
    void Select(int row, int col);

    testsupport::GameWorld world;
    services::SaveManager* saves = nullptr;
    services::ThemeManager* themes = nullptr;
    services::SoundManager* sounds = nullptr;
    monetization::CurrencyManager* currencies = nullptr;
    ui::PopupManager* popups = nullptr;
    ui::ScreenManager* screens = nullptr;
    game::GameManager* game = nullptr;
    board::PuzzleBoard* board = nullptr;
    RecordingPopup* completePopup = nullptr;
    RecordingPopup* notEnoughPopup = nullptr;
    ui::Screen* gameScreen = nullptr;
    scene::BoardTemplates::BoardView view;

private:
    std::size_t soundsCleared = 0;
};

}  // namespace boardtest
