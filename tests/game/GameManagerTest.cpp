/*
 * Plays whole games through a BoardScene, which joins the game manager to a board, screens,
 * popups, currencies and a world of simulated frames, and checks what the manager does at each
 * turn. A start makes a puzzle active, the last correct number completes it, and completion
 * updates statistics and hints, clears the active puzzle and opens a popup whose closing either
 * plays on or goes back. The save tests build two scenes in turn on one folder: the first has to
 * save and be gone before the second loads what it left. A CapturingLogSink stands before whatever
 * is expected to log, which for load errors means before the scene itself.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <any>
#include <chrono>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include "BoardScene.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "core/CapturingLogSink.h"
#include "core/JsonNode.h"
#include "core/Utilities.h"
#include "creator/CreatorRecipe.h"
#include "puzzle/PuzzleText.h"
#include "services/DevicePuzzleMaker.h"
#include "engine/Files.h"
#include "game/GameManager.h"
#include "monetization/CurrencyManager.h"
#include "support/TempFolder.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using namespace board;
using namespace core;
using namespace game;
using namespace puzzle;

namespace {

using boardtest::AllCells;
using boardtest::BoardScene;
using boardtest::GroupSpec;
using boardtest::PuzzleText;
using boardtest::SceneOptions;
using boardtest::SolutionNumber;

// One blank cell (8, 8): a single move completes the puzzle.
const std::string kOneMove = PuzzleText(3, 3, {{8, 8}});
// Three blanks, so one move leaves the puzzle active. Tests that need a game still in progress use
// this one.
const std::string kOpen = PuzzleText(3, 3, {{0, 0}, {4, 4}, {8, 8}});

// Fills in the groups and leaves every other option at its default. Callers change more fields on
// the result before they build the scene from it.
SceneOptions Groups(std::vector<GroupSpec> groups)
{
    SceneOptions options;
    options.groups = std::move(groups);
    return options;
}

// The order matters, because tests start games and read statistics by index: 0 is the group that
// one move completes, 1 is the group that stays in progress.
SceneOptions TwoGroups()
{
    return Groups({{"easy", "Easy", {kOneMove}}, {"hard", "Hard", {kOpen}}});
}

// Places the last number after `seconds` of play (a later pass relabels the digits, so the
// puzzle itself says which number is right).
void Complete(BoardScene& scene, float seconds)
{
    // Works for puzzles whose one remaining blank is (8, 8), such as kOneMove. The cell is
    // selected first because SetNumber takes no position and acts on the selection.
    scene.Select(8, 8);
    PuzzleData& puzzle = *scene.game->ActivePuzzleData();
    // The time has to be set before the number goes in: that move completes the puzzle, and the
    // statistics and the popup take their time from it. It also overrides whatever the clock
    // counted while the scene settled.
    puzzle.SetElapsedTime(seconds);
    // Once this returns, the manager has no active puzzle any more, so the reference above should
    // not be used after it.
    scene.board->SetNumber(puzzle.GetCorrectNumber(8, 8));
}

JsonNode Section(BoardScene& scene)
{
    // Quitting comes first so that the text read next holds the state as the game leaves it. Since
    // the world has quit, tests call this when they are done playing.
    scene.world.Quit();
    return JsonNode::Parse(scene.world.SaveText())["game_manager"];
}

// --- settings

TEST(GameSettings, EveryCallChangesItsFlagByExactNameAndRaisesTheEvent)
{
    BoardScene scene(TwoGroups());
    GameManager& game = *scene.game;
    std::vector<std::string> raised;
    // Records the name as the listener receives it, which shows that the event passes on even a
    // name that matches no flag.
    game.OnGameSettingChanged.push_back([&](const std::string& name) { raised.push_back(name); });
    struct Case {
        const char* name;
        bool value;
        // The expected state of all three flags after the call, not just the one named, so a call
        // that changes a neighbour as well fails too.
        bool mistakes, notes, numbers;
    };
    // The rows run on one game and build on each other from a start where all three flags are
    // true. "notes" goes off in the first row and is therefore expected off in every later one.
    const Case cases[] = {
        {"notes", false, true, false, true},
        {"Mistakes", false, true, false, true},  // case differs: no change, still raised
        {"mistakes", false, false, false, true},
        {"mistakes", false, false, false, true},  // same value: still raised
        {"numbers", false, false, false, false},
        {"numbers", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.SetGameSetting(c.name, c.value);
        EXPECT_EQ(game.ShowIncorrectNumbers(), c.mistakes);
        EXPECT_EQ(game.RemoveNumbersFromNotes(), c.notes);
        EXPECT_EQ(game.HideAllPlacedNumbers(), c.numbers);
        EXPECT_EQ(raised.back(), c.name);
    }
    // The check on the last name cannot notice a missing event when two rows in a row use the same
    // name, as "mistakes" and "numbers" do. The total catches that, and an event raised twice.
    EXPECT_EQ(raised.size(), std::size(cases));
}

// --- starting games

TEST(GameFlow, NewGamesByIndexAndIdShowTheGameScreenAndBadOnesLog)
{
    BoardScene scene(TwoGroups());
    GameManager& game = *scene.game;
    {
        CapturingLogSink log;
        game.PlayNewGame(-1);
        game.PlayNewGame(2);
        // "Easy" is the name the group displays; its id is "easy". The lookup goes by the id and
        // respects case, so this finds nothing.
        game.PlayNewGame(std::string("Easy"));
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "[GameManager] PlayNewGame(int groupIndex) : The given groupIndex (-1) "
                                 "is out of bounds for the puzzleGroups of size 2 \"-1\""))
            << log.Text();
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "The given groupIndex (2) is out of bounds for the puzzleGroups of size 2 \"2\""));
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "[GameManager] PlayNewGame(string groupId) : Could not find a "
                                 "PuzzleGroupData with the given id \"Easy\""));
    }
    // The three refused calls must leave no trace: no puzzle, an empty label, a zero time and the
    // main screen still showing.
    EXPECT_EQ(game.ActivePuzzleData(), nullptr);
    EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "");
    EXPECT_EQ(game.ActivePuzzleTimeStr(), "00:00");
    EXPECT_EQ(scene.screens->CurrentScreenId(), "main");

    game.PlayNewGame(std::string("hard"));
    ASSERT_NE(game.ActivePuzzleData(), nullptr);
    // Compares pointers, so the board has to work on the manager's own puzzle and not on a copy
    // whose moves would never reach the save.
    EXPECT_EQ(scene.board->ActivePuzzleData(), game.ActivePuzzleData());
    EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "Hard");
    EXPECT_EQ(scene.screens->CurrentScreenId(), "game");

    // A new game drops the active one without counting it anywhere.
    game.PlayNewGame(0);
    EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "Easy");
    for (const PuzzleGroupData& group : game.PuzzleGroupDatas()) {
        EXPECT_EQ(group.PuzzlesCompleted(), 0);
        EXPECT_EQ(group.TotalTime(), 0.0f);
    }
}

// Covers two ways to get no puzzle: a group whose single text does not parse, and a group with no
// texts at all.
TEST(GameFlow, AGroupThatGivesNoPuzzleStartsNothing)
{
    BoardScene scene(
        Groups({{"ok", "Ok", {kOpen}}, {"broken", "Broken", {"1,3,3,not a puzzle"}}, {"empty", "Empty", {}}}));
    // A good game is started first so that there is something to lose. The pointer checks below
    // then show that a failed start leaves the running game in place, on both the manager and the
    // board.
    scene.game->PlayNewGame(0);
    PuzzleData* active = scene.game->ActivePuzzleData();
    for (int group : {1, 2}) {
        // A new sink for each group, so the error of the first cannot satisfy the check for the
        // second.
        CapturingLogSink log;
        scene.game->PlayNewGame(group);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "gave no puzzle")) << log.Text();
        EXPECT_EQ(scene.game->ActivePuzzleData(), active);
        EXPECT_EQ(scene.board->ActivePuzzleData(), active);
    }
}

TEST(GameFlow, TheLevelCounterRunsUpToItsBoundThenRestarts)
{
    struct Case {
        int bound;
        std::vector<int> counts;
    };
    // The counter goes back to 0 when it would pass the bound, not when it reaches it. With bound
    // 3 it shows 3 and then 0; with bound 1 it alternates between 1 and 0; with bound 0 each step
    // would pass the bound at once, so it stays at 0.
    for (const Case& c : {Case{3, {1, 2, 3, 0, 1}}, Case{0, {0, 0, 0}}, Case{1, {1, 0, 1}}}) {
        SCOPED_TRACE(c.bound);
        SceneOptions options = TwoGroups();
        options.numLevelsBetweenAds = c.bound;
        BoardScene scene(options);
        for (const int expected : c.counts) {
            scene.game->PlayNewGame(1);
            EXPECT_EQ(scene.game->NumLevelsTillAdd(), expected);
        }
        // Continuing is a started game too.
        scene.game->ContinueActiveGame();
        // Applies the same rule to one more start. Bound 3 ended on 1 and moves to 2; bound 1
        // ended on 1, and 2 would pass the bound, so it returns to 0.
        EXPECT_EQ(scene.game->NumLevelsTillAdd(),
                  c.bound == 0 ? 0 : (c.counts.back() + 1 > c.bound ? 0 : c.counts.back() + 1));
    }
}

TEST(GameFlow, ContinueWithoutAnActivePuzzleLogsAndStaysPut)
{
    BoardScene scene(TwoGroups());
    CapturingLogSink log;
    scene.game->ContinueActiveGame();
    // There is nothing to continue, so the call reports an error and must not move the player to a
    // game screen without a game.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[GameManager] ContinueActiveGame()")) << log.Text();
    EXPECT_EQ(scene.screens->CurrentScreenId(), "main");
}

// --- the clock

TEST(GameClock, RunsOnlyWhileTheGameScreenIsCurrentAndNotPaused)
{
    BoardScene scene(TwoGroups());
    GameManager& game = *scene.game;
    game.PlayNewGame(1);
    // Eight frames of a quarter second. The tolerance of 0.26 below leaves room for one frame more
    // or less around the start of the game; later checks measure from the time actually reached,
    // so they can be much tighter.
    scene.world.RunFor(2.0f, 0.25f);
    const float afterTwo = game.ActivePuzzleData()->elapsedTime();
    EXPECT_NEAR(afterTwo, 2.0f, 0.26f);

    // Under a popup the game screen is still current.
    scene.popups->Show("not_enough");
    scene.world.RunFor(1.0f, 0.25f);
    EXPECT_NEAR(game.ActivePuzzleData()->elapsedTime(), afterTwo + 1.0f, 0.01f);
    scene.notEnoughPopup->Hide(true);

    game.SetIsPaused(true);
    scene.world.RunFor(1.0f, 0.25f);
    // Expects the same value as before the pause: the second that ran under the popup counted, the
    // paused one did not.
    EXPECT_NEAR(game.ActivePuzzleData()->elapsedTime(), afterTwo + 1.0f, 0.01f);
    game.SetIsPaused(false);

    scene.screens->Back();
    scene.Settle();
    // Read after settling, so that the change of screen is over and any time counted during it is
    // already included.
    const float frozen = game.ActivePuzzleData()->elapsedTime();
    const std::string shown = game.ActivePuzzleTimeStr();
    // Long enough that a clock still running would show in the formatted text as well as in the
    // raw time.
    scene.world.RunFor(90.0f, 0.5f);
    EXPECT_EQ(game.ActivePuzzleData()->elapsedTime(), frozen);
    EXPECT_EQ(game.ActivePuzzleTimeStr(), shown);

    // The application in the background: no game time passes.
    game.ContinueActiveGame();
    // The game was just continued, so its screen is current again and the paused world is the one
    // thing left to stop the clock.
    scene.world.Pause();
    const float beforePause = game.ActivePuzzleData()->elapsedTime();
    scene.world.RunFor(5.0f, 0.5f);
    EXPECT_EQ(game.ActivePuzzleData()->elapsedTime(), beforePause);
}

// --- completion

TEST(GameCompletion, StatisticsBestTimeHintsAndThePopupInput)
{
    SceneOptions options = TwoGroups();
    options.hintsPerCompletedPuzzle = 2;
    // With no hints at the start and two for each completion, the balance must be exactly twice
    // the number of puzzles completed.
    options.startingHints = 0;
    BoardScene scene(options);
    GameManager& game = *scene.game;
    struct Case {
        float time;
        float best;
        bool newBest;
    };
    int completed = 0;
    float total = 0.0f;
    // The order of the times matters. The first time counts as a new best with nothing to beat;
    // 120 is slower; a second 95.5 equals the best and so is not new; 80 beats it.
    for (const Case c :
         {Case{95.5f, 95.5f, true}, Case{120.0f, 95.5f, false}, Case{95.5f, 95.5f, false}, Case{80.0f, 80.0f, true}}) {
        SCOPED_TRACE(c.time);
        game.PlayNewGame(0);
        scene.Settle();
        // The popup's count of openings runs on over the rounds, so each round compares with the
        // value from just before its own completion.
        const int openings = scene.completePopup->openings;
        Complete(scene, c.time);
        ++completed;
        total += c.time;
        const PuzzleGroupData& easy = game.PuzzleGroupDatas()[0];
        EXPECT_EQ(easy.PuzzlesCompleted(), completed);
        EXPECT_FLOAT_EQ(easy.TotalTime(), total);
        EXPECT_FLOAT_EQ(easy.MinTime(), c.best);
        EXPECT_EQ(game.ActivePuzzleData(), nullptr);
        EXPECT_EQ(scene.currencies->GetAmount("hints"), 2 * completed);
        ASSERT_EQ(scene.completePopup->openings, openings + 1);
        const std::vector<std::any>& in = scene.completePopup->lastInData;
        // The popup reads its input by position, and any_cast throws unless the stored type
        // matches exactly. Adding, moving or retyping an entry therefore means changing the popup
        // and these checks together.
        ASSERT_EQ(in.size(), 8u);
        EXPECT_EQ(std::any_cast<std::string>(in[0]), "Easy");
        EXPECT_EQ(std::any_cast<int>(in[6]), 2) << "the hints it earned";
        EXPECT_TRUE(std::any_cast<bool>(in[7])) << "a group offers its next puzzle";
        EXPECT_EQ(std::any_cast<std::string>(in[5]),
                  "Sudoku \u00b7 Easy \u00b7 " + core::Utilities::FormatTimer(c.time) + " \u00b7 no hints");
        EXPECT_FALSE(std::any_cast<std::string>(in[4]).empty()) << "the hardest technique it needed";
        EXPECT_FLOAT_EQ(std::any_cast<float>(in[1]), c.time);
        EXPECT_FLOAT_EQ(std::any_cast<float>(in[2]), c.best);
        EXPECT_EQ(std::any_cast<bool>(in[3]), c.newBest);
        // Closing with true starts no next puzzle, so the loop makes each start itself and no
        // active puzzle is left for the save check at the end.
        scene.completePopup->Hide(true);
        scene.Settle();
    }
    EXPECT_EQ(game.PuzzleGroupDatas()[1].PuzzlesCompleted(), 0);
    // Comes last because reading the section quits the world.
    EXPECT_FALSE(Section(scene).Has("activePuzzle"));
}

TEST(GameCompletion, ClosingThePopupPlaysOnOrGoesBack)
{
    BoardScene scene(TwoGroups());
    GameManager& game = *scene.game;
    game.PlayNewGame(0);
    scene.Settle();
    Complete(scene, 10.0f);
    scene.completePopup->Hide(false);  // "next puzzle"
    scene.Settle();
    ASSERT_NE(game.ActivePuzzleData(), nullptr);
    EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "Easy");
    EXPECT_EQ(scene.screens->CurrentScreenId(), "game");

    // The group holds a single puzzle, so playing on gave it again with its digits relabelled. The
    // blank is still (8, 8), which is why the same helper can finish it.
    Complete(scene, 10.0f);
    scene.completePopup->Hide(true);
    scene.Settle();
    EXPECT_EQ(game.ActivePuzzleData(), nullptr);
    EXPECT_EQ(scene.screens->CurrentScreenId(), "main");
}

// --- the save section

TEST(GameSave, RoundTripWithAnActivePuzzleRestoresMovesNotesHistoryTimeSettingsAndCounter)
{
    testsupport::TempFolder folder;
    std::string saved;
    {
        // The inner block ends this scene before the second one opens the folder. It finishes one
        // Easy puzzle for the statistics and leaves a Hard one half played.
        BoardScene scene(TwoGroups(), folder.Path());
        scene.game->PlayNewGame(0);
        Complete(scene, 42.0f);
        scene.completePopup->Hide(true);
        scene.Settle();
        scene.game->PlayNewGame(1);
        scene.Settle();
        PuzzleBoard& board = *scene.board;
        scene.Select(4, 4);
        board.SetNumber(SolutionNumber(3, 3, 4, 4));
        // While notes are off SetNumber places a number, and while they are on it writes a note.
        // The number goes in before the note, so undoing after the load must take them back in the
        // reverse order.
        board.ToggleNotes();
        scene.Select(0, 0);
        board.SetNumber(3);
        board.ToggleNotes();
        scene.game->ActivePuzzleData()->SetElapsedTime(61.5f);
        scene.game->SetGameSetting("mistakes", false);
        scene.game->SetGameSetting("numbers", false);
        const JsonNode section = Section(scene);
        // The keys in the section's own order.
        const std::string text = scene.world.SaveText();
        // Each search starts from the previous hit, so a key that exists but stands too early is
        // not found and the test fails. Finding all six proves their order as well as their
        // presence.
        std::size_t at = text.find("\"game_manager\"");
        for (const char* key : {"activePuzzle", "savedPuzzleGroups", "showIncorrectNumbers", "removeNumbersFromNotes",
                                "hideAllPlacedNumbers", "NumLevelsTillAdd"}) {
            const std::size_t next = text.find("\"" + std::string(key) + "\":", at);
            ASSERT_NE(next, std::string::npos) << key;
            at = next;
        }
        EXPECT_EQ(section["savedPuzzleGroups"][0]["id"].AsString(), "easy");
        // Two games were started, and each start moved the counter on by one.
        EXPECT_EQ(section["NumLevelsTillAdd"].AsInt(), 2);
        saved = section["activePuzzle"].IsNone() ? "" : "present";
    }
    ASSERT_EQ(saved, "present");

    BoardScene next(TwoGroups(), folder.Path());
    GameManager& game = *next.game;
    ASSERT_NE(game.ActivePuzzleData(), nullptr);
    EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "Hard");
    // 61.5 seconds is shown as 01:01: the half second is dropped, not rounded up.
    EXPECT_EQ(game.ActivePuzzleTimeStr(), "01:01");
    EXPECT_FALSE(game.ShowIncorrectNumbers());
    // The one setting the first scene left alone; it has to come back as true next to two that
    // come back as false.
    EXPECT_TRUE(game.RemoveNumbersFromNotes());
    EXPECT_FALSE(game.HideAllPlacedNumbers());
    EXPECT_EQ(game.NumLevelsTillAdd(), 2);
    EXPECT_EQ(game.PuzzleGroupDatas()[0].PuzzlesCompleted(), 1);
    EXPECT_FLOAT_EQ(game.PuzzleGroupDatas()[0].MinTime(), 42.0f);

    // Continuing puts the loaded puzzle on the board, so it comes before the cells are read and
    // before anything is undone.
    game.ContinueActiveGame();
    EXPECT_EQ(next.CellAt(4, 4).Number(), SolutionNumber(3, 3, 4, 4));
    EXPECT_EQ(game.ActivePuzzleData()->GetNotes(0, 0), std::vector<int>{3});
    next.board->Undo();  // the note, then the number
    next.board->Undo();
    // -1 stands for a cell without a number. Getting there takes both undo steps, which shows that
    // the history was saved along with the moves.
    EXPECT_EQ(next.CellAt(4, 4).Number(), -1);
}

TEST(GameSave, WithoutAnActivePuzzleAndWithMissingKeys)
{
    testsupport::TempFolder folder;
    {
        BoardScene scene(TwoGroups(), folder.Path());
        EXPECT_FALSE(Section(scene).Has("activePuzzle"));
    }
    {
        BoardScene next(TwoGroups(), folder.Path());
        EXPECT_EQ(next.game->ActivePuzzleData(), nullptr);
        // The first scene wrote this setting as true when it quit, so here the value comes from a
        // save that has the key, unlike the bare section below.
        EXPECT_TRUE(next.game->ShowIncorrectNumbers());
    }
    // A section without the settings reads them as off (missing keys read as false / 0).
    testsupport::WriteFile(folder / "save.json", R"({"game_manager":{"savedPuzzleGroups":[]}})");
    BoardScene bare(TwoGroups(), folder.Path());
    EXPECT_FALSE(bare.game->ShowIncorrectNumbers());
    EXPECT_FALSE(bare.game->RemoveNumbersFromNotes());
    EXPECT_FALSE(bare.game->HideAllPlacedNumbers());
    EXPECT_EQ(bare.game->NumLevelsTillAdd(), 0);
}

TEST(GameSave, ANegativeSavedAdCounterReadsAsZeroWithAWarning)
{
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "save.json", R"({"game_manager":{"savedPuzzleGroups":[],"NumLevelsTillAdd":-7}})");
    // The saved counter is read while the scene is built, so the sink has to exist before it to
    // catch the warning.
    CapturingLogSink log;
    BoardScene scene(TwoGroups(), folder.Path());
    EXPECT_EQ(scene.game->NumLevelsTillAdd(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The saved NumLevelsTillAdd -7 is negative; reading it as 0"))
        << log.Text();
}

// The player's damaged puzzle is dropped, but the file holding it is kept as it was.
TEST(GameSave, ARefusedPuzzleRecordLeavesACopyOfTheFileAside)
{
    testsupport::TempFolder folder;
    // The puzzle record has box sizes but none of the puzzle's contents, and is refused. The
    // counter beside it is valid and must still load, so one bad record does not cost the player
    // the rest of the section.
    const std::string damaged =
        R"({"game_manager":{"activePuzzle":{"boxRows":9,"boxCols":9},"savedPuzzleGroups":[],"NumLevelsTillAdd":1}})";
    testsupport::WriteFile(folder / "save.json", damaged);
    CapturingLogSink log;
    {
        BoardScene scene(TwoGroups(), folder.Path());
        EXPECT_EQ(scene.game->ActivePuzzleData(), nullptr);
        EXPECT_EQ(scene.game->NumLevelsTillAdd(), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "a copy is kept as")) << log.Text();
    }
    const Result<std::string> aside = engine::Files::ReadText(folder / "save.json.bad");
    // Stops here when the copy does not exist, because the next line takes the value out of the
    // result.
    ASSERT_TRUE(aside) << aside.Error();
    EXPECT_EQ(aside.Value(), damaged);
}

// The same on a disk with no room for the copy: the file with the player's puzzle stays as it
// was, because nothing is saved over it (the fresh save, without the puzzle, would fit).
TEST(GameSave, ARefusedPuzzleRecordWhoseCopyDoesNotFitIsNotSavedOver)
{
    testsupport::TempFolder outer;
    const std::filesystem::path folder = outer / "data";
    std::filesystem::create_directories(folder);
    // Mounting needs rights that many test machines do not give, so a failure skips the test. The
    // mount goes on a subfolder, which leaves the outer temporary folder on the normal disk.
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=20k") != 0) {
        GTEST_SKIP() << "cannot mount a 20 KB tmpfs here (needs root)";
    }
    // The padding brings the file to a little over 12,000 bytes. One such file fits into 20 KB,
    // but a second of the same size would need over 24,000 bytes, so the copy has to fail.
    const std::string damaged = R"({"game_manager":{"activePuzzle":{"boxRows":9,"boxCols":9,"junk":")" +
                                std::string(12000, 'x') + R"("},"savedPuzzleGroups":[]}})";
    testsupport::WriteFile(folder / "save.json", damaged);
    CapturingLogSink log;
    {
        BoardScene scene(TwoGroups(), folder);
        EXPECT_EQ(scene.game->ActivePuzzleData(), nullptr);
        // Quitting is when the game would normally write its save, so this is the moment at which
        // the damaged file could be replaced.
        scene.world.Quit();
    }
    // The comparison has to be made before the unmount, since the files of a tmpfs disappear with
    // it. The result is kept and checked afterwards, when the mount is already gone.
    const bool kept = testsupport::ReadFile(folder / "save.json") == damaged;
    ::umount2(folder.c_str(), MNT_DETACH);
    EXPECT_TRUE(kept) << "the save holding the refused puzzle was replaced";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "saving is off")) << log.Text();
}

TEST(GameSave, APuzzleFromAGroupThatIsGoneCompletesWithoutStatistics)
{
    testsupport::TempFolder folder;
    {
        BoardScene scene(Groups({{"old", "Old", {kOneMove}}}), folder.Path());
        scene.game->PlayNewGame(0);
        scene.world.Quit();
    }
    // The same folder, but the group the saved puzzle came from is no longer among the options.
    // The puzzle itself still loads and can be played; what depends on the group, such as the
    // label, comes back empty.
    BoardScene next(Groups({{"new", "New", {kOpen}}}), folder.Path());
    GameManager& game = *next.game;
    ASSERT_NE(game.ActivePuzzleData(), nullptr);
    EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "");
    game.ContinueActiveGame();
    next.Settle();
    Complete(next, 30.0f);
    EXPECT_EQ(game.ActivePuzzleData(), nullptr);
    EXPECT_EQ(game.PuzzleGroupDatas()[0].PuzzlesCompleted(), 0);
    ASSERT_EQ(next.completePopup->openings, 1);
    EXPECT_EQ(std::any_cast<std::string>(next.completePopup->lastInData[0]), "");
    // No best time is claimed even though this is the first completion, because there is no group
    // entry to hold one.
    EXPECT_FALSE(std::any_cast<bool>(next.completePopup->lastInData[3]));
    next.completePopup->Hide(false);  // no group to play on: back
    next.Settle();
    EXPECT_EQ(next.screens->CurrentScreenId(), "main");
}

}  // namespace

// --- puzzles from other sources

PuzzleSource DailySource(bool earnsHint)
{
    PuzzleSource source;
    source.kind = PuzzleSource::Kind::Daily;
    // Each text has its own use: statsId picks the statistics entry, label heads the board and the
    // popup, resultName goes into the result text, and key tells listeners which puzzle was
    // completed.
    source.statsId = "daily";
    source.label = "Daily \u00b7 Easy";
    source.resultName = "Daily 3 Jan 2027 \u00b7 Easy";
    source.key = "2027-01-03";
    source.earnsHint = earnsHint;
    return source;
}

std::shared_ptr<PuzzleData> OneMovePuzzle(const std::string& groupId)
{
    // Builds a new object on each call, so a second game starts with its blank still open. Value()
    // relies on kOneMove being a text that parses.
    return std::make_shared<PuzzleData>(PuzzleData::FromText(kOneMove, 0, groupId).Value());
}

TEST(GameSources, APlayedPuzzleHeadsTheBoardWithItsLabelAndCountsInItsOwnEntryOnly)
{
    SceneOptions options = TwoGroups();
    options.startingHints = 0;
    BoardScene scene(options);
    GameManager& game = *scene.game;
    std::vector<std::string> completedKeys;
    game.OnPuzzleCompleted.push_back([&](const PuzzleSource& source, float) { completedKeys.push_back(source.key); });
    struct Case {
        bool earnsHint;
        float time;
        int hints;
    };
    int completed = 0;
    // The second time is the faster one, so in both rounds the best time equals the round's own.
    // The balance stays at 1 in the second round because that source earns nothing.
    for (const Case c : {Case{true, 50.0f, 1}, Case{false, 40.0f, 1}}) {
        game.PlayPuzzle(OneMovePuzzle("daily"), DailySource(c.earnsHint));
        scene.Settle();
        EXPECT_EQ(scene.screens->CurrentScreenId(), "game");
        EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "Daily \u00b7 Easy");
        EXPECT_TRUE(game.ActivePuzzleRating().has_value());
        Complete(scene, c.time);
        ++completed;
        const PuzzleStatistics& daily = game.SourceStatistics().at(0);
        EXPECT_EQ(daily.puzzlesCompleted, completed);
        EXPECT_FLOAT_EQ(daily.minTime, c.time);
        EXPECT_EQ(scene.currencies->GetAmount("hints"), c.hints) << "a reward already given is not given again";
        const std::vector<std::any>& in = scene.completePopup->lastInData;
        EXPECT_EQ(std::any_cast<std::string>(in[0]), "Daily \u00b7 Easy");
        EXPECT_EQ(std::any_cast<int>(in[6]), c.earnsHint ? 1 : 0) << "the hints it earned";
        EXPECT_FALSE(std::any_cast<bool>(in[7])) << "no next puzzle outside a group";
        EXPECT_EQ(std::any_cast<std::string>(in[5]), "Sudoku \u00b7 Daily 3 Jan 2027 \u00b7 Easy \u00b7 " +
                                                       core::Utilities::FormatTimer(c.time) + " \u00b7 no hints");
        scene.completePopup->Hide(false);  // no next puzzle outside a group: back
        scene.Settle();
        EXPECT_EQ(game.ActivePuzzleData(), nullptr);
        EXPECT_EQ(scene.screens->CurrentScreenId(), "main");
    }
    // The event is raised for the unrewarded completion too, so a listener sees the same key twice
    // and has to cope with repeats.
    EXPECT_EQ(completedKeys, (std::vector<std::string>{"2027-01-03", "2027-01-03"}));
    EXPECT_EQ(game.PuzzleGroupDatas()[0].PuzzlesCompleted(), 0);
}

TEST(GameSources, TheSourceIsSavedWithTheActivePuzzleAndOldSavesReadAsTheirGroup)
{
    testsupport::TempFolder folder;
    {
        BoardScene scene(TwoGroups(), folder.Path());
        scene.game->PlayPuzzle(OneMovePuzzle("daily"), DailySource(false));
        // The first puzzle is completed to put an entry into the statistics; the second is left
        // unfinished so that the save also has an active puzzle with its source.
        Complete(scene, 30.0f);
        scene.completePopup->Hide(true);
        scene.Settle();
        scene.game->PlayPuzzle(OneMovePuzzle("daily"), DailySource(false));
        scene.Settle();
        scene.world.Quit();
    }
    {
        BoardScene scene(TwoGroups(), folder.Path());
        GameManager& game = *scene.game;
        ASSERT_NE(game.ActivePuzzleData(), nullptr);
        EXPECT_EQ(game.ActivePuzzleSource().kind, PuzzleSource::Kind::Daily);
        EXPECT_EQ(game.ActivePuzzleSource().key, "2027-01-03");
        EXPECT_FALSE(game.ActivePuzzleSource().earnsHint);
        EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "Daily \u00b7 Easy");
        EXPECT_EQ(game.ActivePuzzleSource().resultName, "Daily 3 Jan 2027 \u00b7 Easy");
        // Still 1: the second puzzle, active but unfinished, has not been counted.
        EXPECT_EQ(game.SourceStatistics().at(0).puzzlesCompleted, 1);
        EXPECT_FLOAT_EQ(game.SourceStatistics().at(0).minTime, 30.0f);
    }
    // A record without a source, or with one this game does not know, is its group's puzzle.
    for (const char* record : {"", R"({"kind": "lottery", "statsId": "x"})", R"({"kind": "daily"})"}) {
        SCOPED_TRACE(record);
        // An unknown kind and a known kind without its statsId both fall back to the group passed
        // in, and the hint is earned again as for any group puzzle.
        const PuzzleSource source = PuzzleSource::FromSave(JsonNode::Parse(record), "hard");
        EXPECT_TRUE(source.IsGroup());
        EXPECT_EQ(source.statsId, "hard");
        EXPECT_TRUE(source.earnsHint);
    }
}

// --- fresh puzzles after the set

TEST(GameFresh, OnceTheSetIsPlayedOutTheNextIsMadeByTheRecipeElseARelabelledPassBegins)
{
    const std::string recipe = "--box 3x3 --clues 38 --force-clues --reject random,pointing,box-line --tier 1 --seed 1001";
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh);
        testsupport::TempFolder folder;
        // A set of one puzzle is played out after a single completion, so the very next start has
        // to choose between making a puzzle and beginning another pass.
        SceneOptions options = Groups({{"easy", "Easy", {kOneMove}}});
        options.recipes = {{"easy", recipe}};
        {
            BoardScene scene(options, folder.Path());
            GameManager& game = *scene.game;
            EXPECT_FALSE(game.FreshPuzzlesAfterSet()) << "off by default";
            game.SetGameSetting("fresh", fresh);
            game.PlayNewGame(0);
            ASSERT_NE(game.ActivePuzzleData(), nullptr);
            EXPECT_EQ(game.ActivePuzzleSource().kind, PuzzleSource::Kind::Group);
            Complete(scene, 20.0f);
            scene.completePopup->Hide(false);  // next puzzle
            // Making a puzzle takes real time that simulated frames do not provide, hence the
            // sleep of a millisecond per step. The limit of 5000 steps, at least five seconds,
            // turns a maker that never finishes into a failed check below instead of a test that
            // hangs.
            for (int frame = 0; frame < 5000 && game.IsMakingPuzzle(); ++frame) {
                scene.world.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            scene.Settle();
            ASSERT_NE(game.ActivePuzzleData(), nullptr);
            const PuzzleData& next = *game.ActivePuzzleData();
            EXPECT_EQ(next.groupId(), "easy");
            EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "Easy");
            if (fresh) {
                // The set's one puzzle had seed 1001; the first made after it takes 1002.
                EXPECT_EQ(game.ActivePuzzleSource().kind, PuzzleSource::Kind::Device);
                EXPECT_EQ(next.seed(), 1002);
                EXPECT_EQ(next.shiftAmount(), 0);
                // Makes the puzzle a second time from the same recipe and seed. The comparison
                // holds because the same inputs give the same puzzle, so it also shows that the
                // game used the group's recipe unchanged.
                const auto made = services::DevicePuzzleMaker::MakeNow(creator::CreatorRecipe::Parse(recipe).Value(), 1002);
                EXPECT_EQ(next.defaultState(), puzzle::PuzzleText::Parse(made.text).Value().defaultState);
            } else {
                EXPECT_EQ(game.ActivePuzzleSource().kind, PuzzleSource::Kind::Group);
                // The set's first pass had no shift; the second moves the digits by one.
                EXPECT_EQ(next.shiftAmount(), 1) << "the shipped puzzle again, relabelled";
            }
            // Complete cannot be used here, since a made puzzle has many blanks in places the test
            // does not know. Trying each cell works for both rounds.
            for (const CellCoord& cell : AllCells(3, 3)) {
                // The last correct number clears the active puzzle while the loop may still have
                // cells to visit, so the pointer is tested again for each one.
                if (game.ActivePuzzleData() != nullptr &&
                    game.ActivePuzzleData()->GetCellType(cell.row, cell.col) == CellType::Blank) {
                    scene.Select(cell.row, cell.col);
                    scene.board->SetNumber(game.ActivePuzzleData()->GetCorrectNumber(cell.row, cell.col));
                }
            }
            EXPECT_EQ(game.ActivePuzzleData(), nullptr);
            EXPECT_EQ(game.PuzzleGroupDatas()[0].PuzzlesCompleted(), 2) << "a made puzzle counts in its group";
            scene.world.Quit();
        }
        // A second scene on the same folder shows that the setting and the count of made puzzles
        // both outlive the session. The count is 1 when one puzzle was made and 0 when the set was
        // merely repeated.
        BoardScene next(options, folder.Path());
        EXPECT_EQ(next.game->FreshPuzzlesAfterSet(), fresh);
        const JsonNode section = Section(next);
        EXPECT_EQ(section["freshPuzzlesMade"][0]["count"].AsInt(), fresh ? 1 : 0);
    }
}
