#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "GameSession.h"
#include "board/NumberButton.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "game/GameManager.h"
#include "services/SaveScheduler.h"
#include "support/TempFolder.h"

using namespace puzzle;
using services::SaveScheduler;

namespace {

using scenetest::GameSession;

const std::string kMain = "Canvas/screens/main/";
const std::string kGame = "Canvas/screens/game/";
const std::string kControls = kGame + "board_area/board/controls/";

std::pair<int, int> FirstBlank(const PuzzleData& puzzle)
{
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            if (puzzle.GetCellType(row, col) == CellType::Blank)
                return {row, col};
        }
    }
    return {-1, -1};
}

// Places the correct number in the first blank cell with taps; returns the cell.
std::pair<int, int> PlaceOne(GameSession& game)
{
    PuzzleData& puzzle = *game.Game().ActivePuzzleData();
    const auto cell = FirstBlank(puzzle);
    game.Tap(game.Board().Cell(cell.first, cell.second)->Owner());
    const int number = puzzle.GetCorrectNumber(cell.first, cell.second);
    game.Tap(game.Board().NumberButtons()[static_cast<std::size_t>(number - 1)]->Owner());
    return cell;
}

// The save file as a killed process leaves it: copied while the game still runs (the
// session's own teardown would save again), into a folder for the next start.
void CopySaveAsKilled(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::copy_file(from / "save.json", to / "save.json",
                               std::filesystem::copy_options::overwrite_existing);
}

class SaveSoon : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    testsupport::TempFolder afterKill;
};

}  // namespace

// Each kind of change reaches the file about a second after it, with no pause or quit in
// between; the next start (from the file as a kill leaves it) has it.
TEST_F(SaveSoon, EveryKindOfMoveIsOnDiskASecondLater)
{
    struct Case {
        const char* name;
        std::function<void(GameSession&)> change;
        std::function<void(GameSession&)> check;
    };
    std::pair<int, int> cell;
    const Case cases[] = {
        {"a number", [&](GameSession& g) { cell = PlaceOne(g); },
         [&](GameSession& g) {
             EXPECT_EQ(g.Game().ActivePuzzleData()->GetCellType(cell.first, cell.second), CellType::Placed);
         }},
        {"a note",
         [&](GameSession& g) {
             cell = FirstBlank(*g.Game().ActivePuzzleData());
             g.Tap(g.Board().Cell(cell.first, cell.second)->Owner());
             g.Tap(kControls + "notes_button");
             g.Tap(g.Board().NumberButtons()[0]->Owner());
         },
         [&](GameSession& g) {
             EXPECT_EQ(g.Game().ActivePuzzleData()->GetNotes(cell.first, cell.second), std::vector<int>{1});
         }},
        {"an undo",
         [&](GameSession& g) {
             cell = PlaceOne(g);
             g.RunFor(1.5f);
             g.Tap(kControls + "undo_button");
         },
         [&](GameSession& g) {
             EXPECT_EQ(g.Game().ActivePuzzleData()->GetCellType(cell.first, cell.second), CellType::Blank);
         }},
        {"a setting",
         [&](GameSession& g) {
             g.Tap(kGame + "settings_button");
             g.Tap("Canvas/popups/game_settings/panel/mistakes/text");
         },
         [&](GameSession& g) { EXPECT_FALSE(g.Game().ShowIncorrectNumbers()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.Path() / "save.json");
        {
            GameSession game(folder.Path());
            game.Tap(kMain + "group_easy");
            game.RunFor(1.5f);
            c.change(game);
            game.RunFor(1.3f);
            CopySaveAsKilled(folder.Path(), afterKill.Path());
        }
        GameSession next(afterKill.Path());
        next.Tap(kMain + "continue");
        c.check(next);
    }
}

// Moves close together make one write a second after the last; play that changes nothing
// (looking, selecting a cell) writes nothing.
TEST_F(SaveSoon, ChangesCloseTogetherMakeOneWriteAndNoChangeNone)
{
    GameSession game(folder.Path());
    const SaveScheduler& scheduler = *SaveScheduler::Instance();
    game.RunFor(5.0f);
    EXPECT_EQ(scheduler.WritesMade(), 0u) << "the main screen, left alone";

    game.Tap(kMain + "group_easy");
    game.RunFor(1.5f);
    const std::uint64_t afterStart = scheduler.WritesMade();
    EXPECT_EQ(afterStart, 1u) << "a new puzzle is a change";

    for (int i = 0; i < 3; ++i) {
        PlaceOne(game);
        game.RunFor(0.5f);
    }
    EXPECT_TRUE(scheduler.Pending());
    EXPECT_EQ(scheduler.WritesMade(), afterStart) << "still within a second of the last move";
    game.RunFor(0.7f);
    EXPECT_FALSE(scheduler.Pending());
    EXPECT_EQ(scheduler.WritesMade(), afterStart + 1);

    const std::string written = testsupport::ReadFile(folder.Path() / "save.json");
    const auto [row, col] = FirstBlank(*game.Game().ActivePuzzleData());
    game.Tap(game.Board().Cell(row, col)->Owner());
    game.RunFor(10.0f);
    EXPECT_EQ(scheduler.WritesMade(), afterStart + 1) << "selecting a cell is no change";
    EXPECT_EQ(testsupport::ReadFile(folder.Path() / "save.json"), written);
}

// A pause writes everything at once, so nothing is left for the scheduler to write after it.
TEST_F(SaveSoon, APauseSavesAtOnceAndSettlesWhatWasPending)
{
    GameSession game(folder.Path());
    game.Tap(kMain + "group_easy");
    game.RunFor(1.5f);
    const std::uint64_t before = SaveScheduler::Instance()->WritesMade();
    const auto [row, col] = PlaceOne(game);
    game.Background();
    CopySaveAsKilled(folder.Path(), afterKill.Path());
    EXPECT_FALSE(SaveScheduler::Instance()->Pending());
    game.Foreground();
    game.RunFor(2.0f);
    EXPECT_EQ(SaveScheduler::Instance()->WritesMade(), before);

    GameSession next(afterKill.Path());
    next.Tap(kMain + "continue");
    EXPECT_EQ(next.Game().ActivePuzzleData()->GetCellType(row, col), CellType::Placed);
}
