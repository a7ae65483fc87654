// The player's tools on the real board view: number-first input by long press and keys,
// redo, filled notes, marks and rewinding, as taps and keys reach them.

#include <gtest/gtest.h>

#include <vector>

#include "BoardGame.h"
#include "BoardScene.h"
#include "board/LongPress.h"
#include "board/NumberButton.h"
#include "board/NumberLock.h"
#include "board/PlayCommands.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "engine/Accessible.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "game/GameManager.h"
#include "support/TempFolder.h"

namespace boardtest {
namespace {

using puzzle::CellCoord;
using puzzle::CellType;

// Row 5 and column 5 blank (and their crossing box): enough room for one number thrice.
std::string CrossPuzzle()
{
    // Row 4 contributes nine cells and column 4 the eight others, 17 blanks in all; the check on i
    // keeps their crossing from being listed twice.
    std::vector<CellCoord> blanks;
    for (int i = 0; i < 9; ++i) {
        blanks.push_back({4, i});
        if (i != 4) blanks.push_back({i, 4});
    }
    return PuzzleText(3, 3, blanks);
}

// The list of buttons is zero-based, so number must lie between 1 and the count of buttons; number
// 9 is found at index 8.
engine::SceneObject& ButtonOf(Game& g, int number)
{
    return g.board().NumberButtons()[static_cast<std::size_t>(number - 1)]->Owner();
}

// The pointer stays down a tenth of a second longer than HoldSeconds, so the hold has been
// recognised before the release is queued. The last Step delivers that release, which lets a test
// see whether letting go also acts as an ordinary tap.
void LongPressOn(Game& g, const engine::SceneObject& object)
{
    const engine::Vec2 centre = object.Transform().WindowRect().Center();
    g.scene.world.Backend().QueueEvent(engine::Event::PointerDown(centre));
    g.scene.world.RunFor(board::LongPress::HoldSeconds + 0.1f);
    g.scene.world.Backend().QueueEvent(engine::Event::PointerUp(centre));
    g.scene.world.Step();
}

void TapCell(Game& g, int row, int col)
{
    g.scene.world.Tap(g.scene.CellAt(row, col).Owner());
}

// The key event goes straight into the scene, not through the backend queue that LongPressOn uses,
// and takes effect by the Step that follows. Both modifiers are off unless given, and shift is the
// last argument, so a chord of shift alone has to pass false for ctrl first.
void Press(Game& g, engine::Key key, bool ctrl = false, bool shift = false)
{
    engine::KeyEvent event;
    event.key = key;
    event.ctrl = ctrl;
    event.shift = shift;
    g.scene.world.Scene().PushEvent(engine::Event::KeyDown(event));
    g.scene.world.Step();
}

// Reads the mark the player sees, the button's "held" child, where the tests ask numberLock for
// the lock itself. A button with no such child counts as not held.
bool Held(Game& g, int number)
{
    const engine::SceneObject* held = ButtonOf(g, number).Find("held");
    return held != nullptr && held->ActiveSelf();
}

TEST(NumberFirst, ALongPressLocksANumberThatTapsPlaceAndTakeOutCellByCell)
{
    Game g({CrossPuzzle()});
    // A cell is selected before the press so that a stray placement would have somewhere to land;
    // (4, 0) must still be blank afterwards.
    g.scene.Select(4, 0);
    // The stored value is (3 * 1 + 1 + 4) mod 9 = 8, so the number is 9. That makes number % 9 + 1
    // below equal to 1: the remainder wraps 9 round to a button that exists.
    const int number = SolutionNumber(3, 3, 4, 4);
    LongPressOn(g, ButtonOf(g, number));
    // The press locked the number; its release placed nothing in the selected cell.
    EXPECT_EQ(g.board().numberLock->LockedNumber(), number);
    EXPECT_TRUE(Held(g, number));
    // Told as pressed to assistive tech; the other buttons are not pressed.
    EXPECT_EQ(ButtonOf(g, number).GetComponent<engine::Accessible>()->Pressed(), std::optional<bool>(true));
    EXPECT_EQ(ButtonOf(g, number % 9 + 1).GetComponent<engine::Accessible>()->Pressed(), std::optional<bool>(false));
    EXPECT_EQ(g.puzzle().GetCellType(4, 0), CellType::Blank);

    // The 9 belongs in (4, 4). The solution has 5 at (0, 4) and 6 at (4, 1), so the list mixes one
    // right placement with two wrong ones.
    const std::vector<CellCoord> cells{{4, 4}, {0, 4}, {4, 1}};
    for (const CellCoord& cell : cells) TapCell(g, cell.row, cell.col);
    for (const CellCoord& cell : cells) EXPECT_EQ(g.puzzle().GetNumber(cell.row, cell.col), number);
    EXPECT_EQ(g.puzzle().undoStack().size(), 3u);  // a step per tap
    // Every cell holding it stands out, wherever the selection is.
    EXPECT_EQ(g.scene.Background(0, 4), g.scene.ItemColor("cell_highlighted"));
    // The right number where it belongs; a wrong one shown as wrong, by the usual rules.
    EXPECT_EQ(g.puzzle().GetCellType(4, 4), CellType::Placed);
    EXPECT_EQ(g.puzzle().GetCellType(0, 4), CellType::Incorrect);

    TapCell(g, 0, 4);  // holds the number: taken out
    EXPECT_EQ(g.puzzle().GetCellType(0, 4), CellType::Blank);
    TapCell(g, 0, 0);  // a given: nothing
    // Three placements and one removal make four steps: taking a number out is itself undoable,
    // while the tap on the given adds nothing.
    EXPECT_EQ(g.puzzle().undoStack().size(), 4u);

    // Another number's button moves the lock; the locked one's unlocks.
    g.scene.world.Tap(ButtonOf(g, number % 9 + 1));
    EXPECT_EQ(g.board().numberLock->LockedNumber(), number % 9 + 1);
    EXPECT_FALSE(Held(g, number));
    g.scene.world.Tap(ButtonOf(g, number % 9 + 1));
    EXPECT_FALSE(g.board().numberLock->IsLocked());
    TapCell(g, 4, 2);
    // The tap selected the cell without filling it, which is what a tap does once no number is
    // locked.
    EXPECT_EQ(g.puzzle().GetCellType(4, 2), CellType::Blank);  // cell-first again
    EXPECT_EQ(g.board().SelectedCellCol(), 2);
}

TEST(NumberFirst, ShiftAndADigitLocksAndNotesModeTogglesTheNote)
{
    Game g({CrossPuzzle()});
    Press(g, engine::Key::Digit3, false, true);
    EXPECT_EQ(g.board().numberLock->LockedNumber(), 3);
    Press(g, engine::Key::N);
    TapCell(g, 4, 4);
    // With notes mode on, a tap with the locked 3 pencils it in, and the same tap again rubs it
    // out.
    EXPECT_EQ(g.puzzle().GetNotes(4, 4), std::vector<int>{3});
    TapCell(g, 4, 4);
    EXPECT_TRUE(g.puzzle().GetNotes(4, 4).empty());
    // The chord works as a switch: given again for the number already locked, it lets go.
    Press(g, engine::Key::Digit3, false, true);
    EXPECT_FALSE(g.board().numberLock->IsLocked());
}

TEST(BoardHistory, RedoControlAndKeysMakeUndoneMovesAgainAndANewMoveEndsThem)
{
    Game g({CrossPuzzle()});
    g.scene.Select(4, 4);
    // The moves are 9 at (4, 4), then 8 at (4, 3). Two undos take them back in reverse order, so
    // redo must bring back the 9 first and the 8 second.
    g.board().SetNumber(SolutionNumber(3, 3, 4, 4));
    g.scene.Select(4, 3);
    g.board().SetNumber(SolutionNumber(3, 3, 4, 3));
    g.board().Undo();
    g.board().Undo();
    ASSERT_EQ(g.puzzle().GetCellType(4, 4), CellType::Blank);
    g.scene.world.Tap(g.scene.view.redoButton->Owner());
    EXPECT_EQ(g.scene.CellAt(4, 4).Number(), SolutionNumber(3, 3, 4, 4));
    Press(g, engine::Key::Y, true);
    EXPECT_EQ(g.scene.CellAt(4, 3).Number(), SolutionNumber(3, 3, 4, 3));
    // Undoes the 8 again so that the other redo chord, Ctrl+Shift+Z, has a move to bring back.
    Press(g, engine::Key::Z, true);
    Press(g, engine::Key::Z, true, true);
    EXPECT_EQ(g.scene.CellAt(4, 3).Number(), SolutionNumber(3, 3, 4, 3));

    // Leaves the 8 waiting to be redone. The new move at (4, 0) must discard it, so Redo reports
    // false and (4, 3) stays blank.
    Press(g, engine::Key::Z, true);
    g.scene.Select(4, 0);
    g.board().SetNumber(SolutionNumber(3, 3, 4, 0));
    EXPECT_FALSE(board::PlayCommands::Redo(g.board()));
    EXPECT_EQ(g.puzzle().GetCellType(4, 3), CellType::Blank);
}

TEST(BoardHistory, FillNotesMarkAndRewindThroughTheBoard)
{
    Game g({CrossPuzzle()});
    Press(g, engine::Key::F);
    EXPECT_EQ(g.puzzle().GetNotes(4, 0), std::vector<int>{SolutionNumber(3, 3, 4, 0)});  // its column is full
    // Filling the notes of all the blanks counts as a single undo step, so the mark set next
    // stands at a depth of one.
    EXPECT_EQ(g.puzzle().undoStack().size(), 1u);
    Press(g, engine::Key::M);
    EXPECT_EQ(board::PlayCommands::MarkCount(g.board()), 1);
    g.scene.Select(4, 4);
    // The right number is 9, so this writes 1. With the correct 5 at (4, 0) after it, the history
    // is three steps deep.
    g.board().SetNumber(SolutionNumber(3, 3, 4, 4) % 9 + 1);  // a mistake
    g.scene.Select(4, 0);
    g.board().SetNumber(SolutionNumber(3, 3, 4, 0));
    // Rewinding drops the mistake and all that came after it, the correct 5 included, and stops at
    // the filled notes. A second call finds no mistake left and returns false.
    EXPECT_TRUE(board::PlayCommands::RewindToBeforeFirstMistake(g.board()));
    EXPECT_EQ(g.puzzle().GetCellType(4, 4), CellType::Blank);
    EXPECT_EQ(g.puzzle().GetCellType(4, 0), CellType::Blank);
    EXPECT_FALSE(board::PlayCommands::RewindToBeforeFirstMistake(g.board()));
    // Redo brings the wrong 1 back, which puts the history at two steps, one past the mark. Going
    // back returns to one step and uses the mark up, so the count falls to zero.
    Press(g, engine::Key::Y, true);
    Press(g, engine::Key::B);  // back to the mark from one move past it
    EXPECT_EQ(g.puzzle().undoStack().size(), 1u);
    EXPECT_EQ(board::PlayCommands::MarkCount(g.board()), 0);
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

TEST(NumberFirst, TheSettingLocksWithAPlainTapAndLastsAcrossARestartWithRedoAndMarks)
{
    // Declared outside the inner block so that the folder outlives both scenes. The block destroys
    // the first scene before the second opens the same data, so what the second one knows has to
    // come from that folder.
    testsupport::TempFolder folder;
    const std::string text = CrossPuzzle();
    {
        SceneOptions options = Game::WithGroups({text}, {});
        BoardScene scene(options, folder.Path());
        scene.game->PlayNewGame(0);
        scene.Settle();
        // With this setting a plain tap on a number button locks it, where the other tests need a
        // long press or a chord; the selected (4, 0) must therefore stay blank.
        scene.game->SetGameSetting("numberFirst", true);
        scene.Select(4, 0);
        const int number = SolutionNumber(3, 3, 4, 4);
        scene.world.Tap(scene.board->NumberButtons()[static_cast<std::size_t>(number - 1)]->Owner());
        EXPECT_EQ(scene.board->numberLock->LockedNumber(), number);
        EXPECT_EQ(scene.board->ActivePuzzleData()->GetCellType(4, 0), CellType::Blank);
        scene.world.Tap(scene.CellAt(4, 4).Owner());
        // The mark falls between the two placements: the 9 at (4, 4) lies before it, the 9 at (4,
        // 1) after it. The undo then leaves the later one waiting to be redone when the scene
        // ends.
        EXPECT_TRUE(board::PlayCommands::AddMark(*scene.board));
        scene.world.Tap(scene.CellAt(4, 1).Owner());
        scene.board->Undo();
    }
    SceneOptions options = Game::WithGroups({text}, {});
    BoardScene next(options, folder.Path());
    EXPECT_TRUE(next.game->NumberFirst());
    next.game->ContinueActiveGame();
    next.Settle();
    EXPECT_EQ(board::PlayCommands::MarkCount(*next.board), 1);
    // Redo needs the undone move to have survived the restart. Going back to the mark then removes
    // that move alone and keeps the 9 at (4, 4).
    EXPECT_TRUE(board::PlayCommands::Redo(*next.board));
    EXPECT_EQ(next.board->ActivePuzzleData()->GetNumber(4, 1), SolutionNumber(3, 3, 4, 4));
    EXPECT_TRUE(board::PlayCommands::BackToMark(*next.board));
    EXPECT_EQ(next.board->ActivePuzzleData()->GetCellType(4, 1), CellType::Blank);
    EXPECT_EQ(next.board->ActivePuzzleData()->GetNumber(4, 4), SolutionNumber(3, 3, 4, 4));
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

TEST(NumberFirst, ANumberLockedOnALargerBoardIsLetGoOnASmallerOne)
{
    // The second puzzle has boxes of 2 by 3, so its sides are six cells long and its numbers run
    // from 1 to 6. A locked 9 has no button there, while 5 fits.
    Game g({CrossPuzzle(), PuzzleText(2, 3, AllCells(2, 3))});
    Press(g, engine::Key::Digit9, false, true);
    ASSERT_EQ(g.board().numberLock->LockedNumber(), 9);
    g.scene.game->PlayNewGame(1);
    g.scene.Settle();
    EXPECT_FALSE(g.board().numberLock->IsLocked());
    Press(g, engine::Key::Digit5, false, true);
    g.scene.game->SetGameSetting("mistakes", false);  // a rebuild of the same board keeps it
    // The lock has to outlast the rebuild, and the button for 5 has to show its mark again
    // afterwards.
    EXPECT_EQ(g.board().numberLock->LockedNumber(), 5);
    EXPECT_TRUE(Held(g, 5));
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

// A placement that also cleared the number from its peers' notes is undone and redone whole.
TEST(BoardHistory, APlacementThatClearedPeerNotesRedoesAsOneStep)
{
    Game g({CrossPuzzle()});
    // This is 9, and the three cells pencilled with it all see (4, 4): one along the row, one
    // along the column, and one that shares both column and box.
    const int number = SolutionNumber(3, 3, 4, 4);
    g.board().ToggleNotes();
    for (const CellCoord& peer : {CellCoord{4, 0}, CellCoord{0, 4}, CellCoord{3, 4}}) {
        g.scene.Select(peer.row, peer.col);
        g.board().SetNumber(number);
    }
    g.board().ToggleNotes();
    g.scene.Select(4, 4);
    g.board().SetNumber(number);
    // The depth is taken after the placement, so finding the same depth after undo and redo shows
    // that the placement and the cleared notes travel as one step.
    const std::size_t moves = g.puzzle().undoStack().size();
    ASSERT_TRUE(g.puzzle().GetNotes(0, 4).empty());
    g.board().Undo();
    EXPECT_EQ(g.puzzle().GetNotes(0, 4), std::vector<int>{number});
    EXPECT_EQ(g.puzzle().GetNotes(4, 0), std::vector<int>{number});
    g.scene.world.Tap(g.scene.view.redoButton->Owner());
    EXPECT_EQ(g.puzzle().undoStack().size(), moves);
    EXPECT_EQ(g.puzzle().GetNumber(4, 4), number);
    for (const CellCoord& peer : {CellCoord{4, 0}, CellCoord{0, 4}, CellCoord{3, 4}}) {
        EXPECT_TRUE(g.puzzle().GetNotes(peer.row, peer.col).empty()) << peer.row << "," << peer.col;
        // A cell view reports -1 when it shows no number, so the redo must not have turned the
        // pencilled 9s into placed ones.
        EXPECT_TRUE(g.scene.CellAt(peer.row, peer.col).Number() == -1);
    }
}

}  // namespace
}  // namespace boardtest
