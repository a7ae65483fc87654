/*
 * Checks that saved progress can be copied out of one game folder and into another, and that
 * unsuitable files are refused. PlayAndQuit drives a game scene in a temporary folder until it has
 * left a save; ProgressBackup then copies that save out or takes a file in. It returns an empty
 * string on success and the player's message on refusal. The tests compare file contents before
 * and after, and the round trip also opens a new scene on the imported save to see the game
 * restored.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BoardScene.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "game/CustomPuzzle.h"
#include "game/GameManager.h"
#include "game/ProgressBackup.h"
#include "puzzle/PuzzleData.h"
#include "support/TempFolder.h"

using namespace game;
using boardtest::BoardScene;
using boardtest::GroupSpec;
using boardtest::PuzzleText;
using boardtest::SceneOptions;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace {

// Nine rows of nine cells in reading order, 0 for an empty cell, with 17 givens. The first
// character is 0, so PlayAndQuit can place a number at (0, 0).
const std::string Seventeen =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";

SceneOptions OneGroup()
{
    SceneOptions options;
    // Only cell (8, 8) is left open, so one right number finishes the puzzle and the group counts
    // it as completed.
    options.groups = {GroupSpec{"easy", "Easy", {PuzzleText(3, 3, {{8, 8}})}}};
    return options;
}

std::filesystem::path SaveIn(const TempFolder& folder)
{
    return folder / "save.json";
}

// A game with a finished puzzle in the group's statistics and a custom puzzle in progress
// with one number placed, saved as the game saves at exit.
void PlayAndQuit(const TempFolder& folder)
{
    BoardScene scene(OneGroup(), folder.Path());
    scene.game->PlayNewGame(0);
    scene.Select(8, 8);
    scene.board->SetNumber(scene.game->ActivePuzzleData()->GetCorrectNumber(8, 8));
    scene.completePopup->Hide(true);
    scene.Settle();
    CustomPuzzle::FromText(Seventeen).Value().Play(*scene.game);
    scene.Select(0, 0);
    // ActivePuzzleData is asked again because the custom puzzle has replaced the finished one; an
    // answer from before Play would belong to the wrong puzzle.
    scene.board->SetNumber(scene.game->ActivePuzzleData()->GetCorrectNumber(0, 0));
    scene.world.Quit();
}

TEST(ProgressBackup, ExportThenImportOnAnotherDeviceGivesTheSameGame)
{
    TempFolder first;
    PlayAndQuit(first);
    TempFolder outside;
    ASSERT_EQ(ProgressBackup::Export(SaveIn(first), outside / "progress.json"), "");
    EXPECT_EQ(ReadFile(outside / "progress.json"), ReadFile(SaveIn(first)));

    TempFolder second;
    {
        // The inner block ends this game before its save is read and replaced, so no other scene
        // is alive on the folder during the import.
        BoardScene other(OneGroup(), second.Path());
        other.game->PlayNewGame(0);
        other.world.Quit();
    }
    const std::string before = ReadFile(SaveIn(second));
    ASSERT_EQ(ProgressBackup::Import(outside / "progress.json", SaveIn(second)), "");
    // The replaced save stays whole beside the new one under this name.
    EXPECT_EQ(ReadFile(second / "save.json.before-import"), before);
    EXPECT_EQ(ReadFile(SaveIn(second)), ReadFile(SaveIn(first)));

    BoardScene next(OneGroup(), second.Path());
    GameManager& game = *next.game;
    ASSERT_NE(game.ActivePuzzleData(), nullptr);
    EXPECT_EQ(game.ActivePuzzleSource().kind, PuzzleSource::Kind::Custom);
    EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "Custom \u00b7 Easy");
    // This device never finished a puzzle itself, so the 1 can only come from the imported
    // statistics.
    EXPECT_EQ(game.PuzzleGroupDatas()[0].PuzzlesCompleted(), 1);
    game.ContinueActiveGame();
    EXPECT_EQ(next.CellAt(0, 0).Number(), game.ActivePuzzleData()->GetCorrectNumber(0, 0));
}

// Each refusal leaves the save as it was and keeps nothing aside.
TEST(ProgressBackup, ARefusedImportChangesNothing)
{
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const std::string goodGame = R"({"game_manager":{"savedPuzzleGroups":[]}})";
    // The first 20 characters of goodGame end inside the key, at {"sa. The NUL case passes its
    // length, 20, because a string built from the bare literal would stop at the NUL. The 17 MiB
    // of spaces are no JSON either, yet the size message is expected, so the size has to be judged
    // before the content.
    const std::vector<Case> cases = {
        {"cut short", goodGame.substr(0, 20), "This file is damaged: it cannot be read as a progress file."},
        {"NUL bytes", std::string("{\"game_manager\":{}\0}", 20), "This file is damaged: it cannot be read as a progress file."},
        {"a key twice", R"({"game_manager":{},"game_manager":{}})",
         "This file is damaged: the key \"game_manager\" appears twice."},
        {"a list", "[1,2]", "This is not a progress file of this game."},
        {"no game", R"({"theme_manager":{"active_theme_index":0}})", "This is not a progress file of this game."},
        {"a section that is no record", R"({"game_manager":{},"sound_manager":3})",
         "This file is damaged: its part \"sound_manager\" is not a record."},
        {"groups that are no list", R"({"game_manager":{"savedPuzzleGroups":{}}})",
         "This file is damaged: its \"savedPuzzleGroups\" is not a list."},
        {"a puzzle that cannot be restored", R"({"game_manager":{"activePuzzle":{"boxRows":9,"boxCols":9}}})",
         "This file is damaged: its puzzle in progress cannot be restored."},
        {"larger than a save may be", std::string(17 * 1024 * 1024, ' '), "This file is too large to be a progress file."},
    };
    TempFolder folder;
    PlayAndQuit(folder);
    const std::string before = ReadFile(SaveIn(folder));
    for (const Case& test : cases) {
        WriteFile(folder / "import.json", test.text);
        EXPECT_EQ(ProgressBackup::Import(folder / "import.json", SaveIn(folder)), test.message) << test.name;
        EXPECT_EQ(ReadFile(SaveIn(folder)), before) << test.name;
        EXPECT_FALSE(std::filesystem::exists(folder / "save.json.before-import")) << test.name;
    }
}

// The paths come from outside: only a plain file is read, and only the file named is
// written, never through a link or over anything else.
TEST(ProgressBackup, OnlyPlainFilesAreReadAndOnlyTheNamedFileIsWritten)
{
    TempFolder folder;
    PlayAndQuit(folder);
    const std::string save = ReadFile(SaveIn(folder));
    std::filesystem::create_directory(folder / "a folder");
    // Opening a fifo the ordinary way waits for the other end, so an export or import that did not
    // look at the file type first would hang here.
    ASSERT_EQ(::mkfifo((folder / "a fifo").c_str(), 0600), 0);
    WriteFile(folder / "elsewhere.txt", "keep me");
    std::filesystem::create_symlink(folder / "elsewhere.txt", folder / "a link");

    for (const char* name : {"a folder", "a fifo", "a link"}) {
        EXPECT_EQ(ProgressBackup::Export(SaveIn(folder), folder / name),
                  "\"" + (folder / name).string() + "\" is not a plain file; nothing was written.")
            << name;
    }
    EXPECT_EQ(ReadFile(folder / "elsewhere.txt"), "keep me");
    // /dev/zero never reaches an end, so reading it whole would not finish. Its path type is
    // spelled out because a braced list needs one common element type.
    for (const std::filesystem::path& from : {folder / "a folder", folder / "a fifo", std::filesystem::path("/dev/zero")}) {
        EXPECT_EQ(ProgressBackup::Import(from, SaveIn(folder)), "\"" + from.string() + "\" is not a file that can be read.");
    }
    EXPECT_EQ(ReadFile(SaveIn(folder)), save);

    // An existing plain file is a valid target: its old content is replaced completely.
    WriteFile(folder / "old export.json", "old");
    EXPECT_EQ(ProgressBackup::Export(SaveIn(folder), folder / "old export.json"), "");
    EXPECT_EQ(ReadFile(folder / "old export.json"), save);
    TempFolder fresh;
    EXPECT_EQ(ProgressBackup::Export(SaveIn(fresh), fresh / "out.json"), "There is no progress to export yet.");
}

}  // namespace
