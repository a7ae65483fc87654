/*
 * Assembles a whole game for board tests: managers, two screens, the board view, recording popups
 * and a GameManager loaded with the groups from the options. The constructor attaches and
 * configures all of it before taking a single step. Puzzles come from a formula instead of a
 * solver, so a test can work out the right number for any cell with SolutionNumber. The remaining
 * methods tap cells and read back the colours and sounds that result.
 */
#include "BoardScene.h"

#include "creator/CreatorRecipe.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "engine/Backend.h"
#include "engine/Image.h"
#include "engine/PcmBuffer.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "monetization/CurrencyManager.h"
#include "services/SaveManager.h"
#include "services/SoundIds.h"
#include "services/SoundManager.h"
#include "services/ThemeItemIds.h"
#include "services/ThemeManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/Screen.h"
#include "ui/ScreenManager.h"

using namespace board;
using namespace game;
using namespace monetization;
using namespace puzzle;
using namespace scene;
using namespace services;
using namespace ui;

namespace boardtest {

int SolutionNumber(int boxRows, int boxCols, int row, int col)
{
    // Each row is 1 ... n shifted: rows within a box shift by boxCols, and each further band of
    // boxes by one more. For 3 x 3 boxes, row 1 starts at 4 and row 3 at 2, and (1, 1) holds (3 +
    // 0 + 1) % 9 + 1 = 5. No two rows share a shift, so no column repeats a number, and neither
    // does a box.
    const int boardSize = boxRows * boxCols;
    return (boxCols * (row % boxRows) + row / boxRows + col) % boardSize + 1;
}

// Writes the seed, the box size and then the cells row by row, with numbers counted from 0 and a
// "t" before each clue. Seed 7 with 3 x 3 boxes and only (0, 0) blank begins "7,3,3,0,t1,t2". A
// blank still carries its solution; coordinates outside the board match nothing.
std::string PuzzleText(int boxRows, int boxCols, const std::vector<CellCoord>& blanks, int seed)
{
    const int boardSize = boxRows * boxCols;
    std::string text = std::to_string(seed) + "," + std::to_string(boxRows) + "," + std::to_string(boxCols);
    for (int row = 0; row < boardSize; ++row) {
        for (int col = 0; col < boardSize; ++col) {
            bool blank = false;
            for (const CellCoord& cell : blanks) {
                blank = blank || (cell.row == row && cell.col == col);
            }
            text += blank ? "," : ",t";
            text += std::to_string(SolutionNumber(boxRows, boxCols, row, col) - 1);
        }
    }
    return text;
}

// Row by row; given to PuzzleText as the blanks, this list yields a board without clues.
std::vector<CellCoord> AllCells(int boxRows, int boxCols)
{
    std::vector<CellCoord> cells;
    const int boardSize = boxRows * boxCols;
    for (int row = 0; row < boardSize; ++row) {
        for (int col = 0; col < boardSize; ++col) {
            cells.push_back({row, col});
        }
    }
    return cells;
}

namespace {

// Two themes; item i of theme t is (i / 64, 0.25 + t / 2, 0.5), so every id and both themes
// have colours of their own.
ThemeSettings FixtureThemes()
{
    ThemeSettings settings;
    // The ids go in first because each theme's colours are matched to them by position.
    for (std::string_view id : ThemeItemIds::All) {
        settings.itemIds.emplace_back(id);
    }
    for (int t = 0; t < 2; ++t) {
        Theme theme;
        theme.name = t == 0 ? "Light" : "Dark";
        theme.defaultTheme = t == 0;
        for (std::size_t i = 0; i < settings.itemIds.size(); ++i) {
            // Item 16 is (0.25, 0.25, 0.5) in the light theme and (0.25, 0.75, 0.5) in the dark
            // one, so a wrong id or a wrong theme shows up in a colour comparison.
            theme.themeColors.push_back({static_cast<float>(i) / 64.0f, 0.25f + 0.5f * static_cast<float>(t), 0.5f});
        }
        settings.themes.push_back(std::move(theme));
    }
    return settings;
}

RecordingPopup* AddPopup(engine::SceneObject& canvas, const std::string& name)
{
    engine::SceneObject* object = canvas.CreateChild(name);
    object->Transform().SetFill();
    object->AddComponent<engine::Image>();
    auto* popup = object->AddComponent<RecordingPopup>();
    popup->animDuration = 0.2f;
    return popup;
}

// Only builds the screen; the caller still has to add it to the ScreenManager.
Screen* AddScreen(engine::SceneObject& canvas, const std::string& id)
{
    engine::SceneObject* object = canvas.CreateChild(id);
    object->Transform().SetFill();
    object->AddComponent<engine::Image>();
    auto* screen = object->AddComponent<Screen>();
    screen->SetId(id);
    return screen;
}

}  // namespace

BoardScene::BoardScene(SceneOptions options, std::filesystem::path dataFolder) : world(std::move(dataFolder))
{
    // Class-wide state would outlast the previous scene in the same test process, so it is reset
    // before this scene's manager exists.
    CurrencyManager::ResetClassState();
    saves = world.AddManager<SaveManager>();
    auto themeObject = engine::SceneObject::Create("ThemeManager");
    themes = themeObject->AddComponent<ThemeManager>(FixtureThemes());
    world.Managers().AddChild(std::move(themeObject));

    // A short clip per board sound, named after its id (the backend records plays by name).
    std::vector<SoundInfo> soundInfos;
    engine::PcmBuffer pcm;
    // One silent buffer serves every clip, since tests tell them apart by name alone.
    pcm.samples.assign(441, 0.0f);
    for (std::string_view id : SoundIds::Required) {
        SoundInfo info;
        info.id = std::string(id);
        info.audioClip = world.Backend().CreateClip(pcm, info.id);
        soundInfos.push_back(std::move(info));
    }
    auto soundObject = engine::SceneObject::Create("SoundManager");
    sounds = soundObject->AddComponent<SoundManager>(std::move(soundInfos));
    world.Managers().AddChild(std::move(soundObject));

    // Like the other managers built by hand here, this one is filled in while detached and joins
    // the world only once its settings are complete.
    auto currencyObject = engine::SceneObject::Create("CurrencyManager");
    currencies = currencyObject->AddComponent<CurrencyManager>();
    // Must equal the id under which notEnoughPopup is registered with the popup manager below.
    currencies->notEnoughPopupId = "not_enough";
    CurrencyInfo hints;
    hints.id = "hints";
    hints.startingAmount = options.startingHints;
    hints.showNotEnoughPopup = true;
    hints.popupTitleText = "Not enough hints";
    currencies->currencyInfos.push_back(hints);
    world.Managers().AddChild(std::move(currencyObject));

    // Screens under the canvas; the board view inside "game".
    Screen* mainScreen = AddScreen(world.Canvas(), "main");
    gameScreen = AddScreen(world.Canvas(), "game");
    view = BoardTemplates::BuildBoardView(gameScreen->Owner());
    board = view.board;

    completePopup = AddPopup(world.Canvas(), "puzzle_complete");
    notEnoughPopup = AddPopup(world.Canvas(), "not_enough");
    auto popupObject = engine::SceneObject::Create("PopupManager");
    popups = popupObject->AddComponent<PopupManager>();
    popups->popupInfos.push_back({"puzzle_complete", completePopup});
    popups->popupInfos.push_back({"not_enough", notEnoughPopup});
    // The Ref lets the board outlive the popup manager: once that is gone, the keys count as not
    // blocked.
    board->keysBlocked = [manager = engine::Ref<PopupManager>(popups)] {
        const PopupManager* alive = manager.Get();
        return alive != nullptr && !alive->ActivePopups().empty();
    };
    world.Managers().AddChild(std::move(popupObject));

    screens = world.AddManager<ScreenManager>("ScreenManager");
    screens->AddScreen(mainScreen);
    screens->AddScreen(gameScreen);

    // Built last because it needs the board from the view.
    auto gameObject = engine::SceneObject::Create("GameManager");
    game = gameObject->AddComponent<GameManager>();
    std::vector<PuzzleGroupData> groups;
    for (GroupSpec& group : options.groups) {
        groups.emplace_back(group.id, group.displayName, group.texts);
    }
    game->SetPuzzleGroups(std::move(groups));
    game->SetHintsPerCompletedPuzzle(options.hintsPerCompletedPuzzle);
    game->SetNumLevelsBetweenAds(options.numLevelsBetweenAds);
    game->SetStartSettings(options.mistakes, options.notes, options.numbers);
    game->SetPuzzleBoard(board);
    game->AddSourceStatistics("daily", "Daily");
    game->AddSourceStatistics("custom", "Custom");
    for (const auto& [groupId, recipe] : options.recipes) {
        // The parsed value is taken without a check, so recipes in the options have to be valid.
        game->SetGroupRecipe(groupId, creator::CreatorRecipe::Parse(recipe).Value());
    }
    world.Managers().AddChild(std::move(gameObject));

    // Comes after everything is attached, so whatever runs in this first step finds all the
    // managers in place.
    world.Step();
}

BoardScene::~BoardScene() = default;

engine::Color BoardScene::ItemColor(const std::string& itemId) const
{
    engine::Color color;
    themes->GetItemColor(itemId, color);
    return color;
}

PuzzleBoardCell& BoardScene::CellAt(int row, int col) const
{
    PuzzleBoardCell* cell = board->Cell(row, col);
    // Throwing names the bad coordinates in the test's output; Background, NumberColor and Select
    // all go through here.
    if (cell == nullptr) {
        throw std::out_of_range("no cell " + std::to_string(row) + "," + std::to_string(col));
    }
    return *cell;
}

engine::Color BoardScene::Background(int row, int col) const
{
    return CellAt(row, col).GetViews().cellBackground->GetColor();
}

engine::Color BoardScene::NumberColor(int row, int col) const
{
    return CellAt(row, col).GetViews().numberText->GetColor();
}

void BoardScene::Select(int row, int col)
{
    // Taps the cell's object rather than calling the board, so input handling is exercised too.
    world.Tap(CellAt(row, col).Owner());
}

std::vector<std::string> BoardScene::Sounds() const
{
    std::vector<std::string> ids;
    const auto& plays = const_cast<testsupport::GameWorld&>(world).Backend().Plays();
    // The backend's list is not emptied; soundsCleared marks where the unread part begins. Cleared
    // after 5 plays, the next two are read from indices 5 and 6.
    for (std::size_t i = soundsCleared; i < plays.size(); ++i) {
        ids.push_back(plays[i].clipName);
    }
    return ids;
}

void BoardScene::ClearSounds()
{
    soundsCleared = world.Backend().Plays().size();
}

}  // namespace boardtest
