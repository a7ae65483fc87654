/*
 * Exercises the real board from layout and selection through placing, notes, undo and hints to
 * desktop keys, and ends with the tappable item base. Each board test builds its own scene from a
 * fixture text, acts by taps, key events or direct board calls, and compares puzzle data, cell
 * views and recorded sounds. Set-up leaves (0, 0) selected, so a command given before any Select
 * lands there. Selection, notes mode and the sound list carry over from step to step within a
 * test, so the order of its lines matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardGame.h"
#include "BoardScene.h"
#include "board/ClickableListItem.h"
#include "board/NumberButton.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "core/CapturingLogSink.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "monetization/CurrencyManager.h"
#include "services/ObjectPool.h"
#include "services/ThemeManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using namespace board;
using namespace core;
using namespace puzzle;
using namespace services;
using namespace ui;

namespace {

using boardtest::AllCells;
using boardtest::BoardScene;
using boardtest::Game;
using boardtest::PuzzleText;
using boardtest::SceneOptions;
using boardtest::SolutionNumber;

// 9×9 with the centre box and row 4 and column 4 blank, so notes can sit around (4, 4).
std::string CrossPuzzle()
{
    // The loops list some cells more than once, (4, 4) three times, which is harmless because
    // PuzzleText just asks whether a cell is listed. 21 different cells end up blank: 17 in the
    // cross and the four corners of the centre box.
    std::vector<CellCoord> blanks;
    for (int i = 0; i < 9; ++i) {
        blanks.push_back({4, i});
        blanks.push_back({i, 4});
    }
    for (int r = 3; r < 6; ++r) {
        for (int c = 3; c < 6; ++c) {
            blanks.push_back({r, c});
        }
    }
    return PuzzleText(3, 3, blanks);
}

// All three group properties must agree, so a button that is opaque but lets taps through counts
// as not visible. The CanvasGroup is used without a null check, so the button must have one.
bool Visible(NumberButton& button)
{
    const engine::CanvasGroup* group = button.GetComponent<engine::CanvasGroup>();
    return group->Alpha() == 1.0f && group->Interactable() && group->BlocksRaycasts();
}

// --- layout and selection

TEST(BoardLayout, EveryBoxShapeGetsSquareCellsFittingTheGridBordersAndButtons)
{
    struct Shape {
        int boxRows;
        int boxCols;
    };
    // The square shapes cannot reveal box rows and box columns being mixed up. 2x3 and 3x2 can:
    // both give n = 6 but put their borders in different places.
    for (const Shape shape : {Shape{2, 2}, Shape{2, 3}, Shape{3, 2}, Shape{3, 3}}) {
        SCOPED_TRACE(std::to_string(shape.boxRows) + "x" + std::to_string(shape.boxCols));
        const int n = shape.boxRows * shape.boxCols;
        Game g({PuzzleText(shape.boxRows, shape.boxCols, {{0, 0}})});
        ASSERT_EQ(static_cast<int>(g.board().ActiveCells().size()), n);
        ASSERT_EQ(static_cast<int>(g.board().NumberButtons().size()), n);

        const engine::Rect grid = g.scene.view.cellContainer->Transform().WindowRect();
        for (int row = 0; row < n; ++row) {
            for (int col = 0; col < n; ++col) {
                PuzzleBoardCell& cell = g.scene.CellAt(row, col);
                const engine::Rect rect = cell.Transform().WindowRect();
                EXPECT_NEAR(rect.width, rect.height, 0.01f);
                EXPECT_NEAR(rect.width, grid.width / static_cast<float>(n), 0.01f);
                EXPECT_NEAR(rect.x, grid.x + rect.width * static_cast<float>(col), 0.5f);
                EXPECT_NEAR(rect.y, grid.y + rect.height * static_cast<float>(row), 0.5f);
                const PuzzleBoardCell::Views& v = cell.GetViews();
                // A cell draws the box edge at its left and top, and just the last column and row
                // add a right or bottom border, so an edge between two boxes is drawn once. With
                // 2x3 boxes the left border falls on columns 0 and 3 and the right one on column
                // 5. Where there is no box edge, the thin grid line takes its place.
                const bool left = col % shape.boxCols == 0;
                const bool top = row % shape.boxRows == 0;
                EXPECT_EQ(v.leftBorder->Owner().ActiveSelf(), left);
                EXPECT_EQ(v.rightBorder->Owner().ActiveSelf(), col == n - 1);
                EXPECT_EQ(v.topBorder->Owner().ActiveSelf(), top);
                EXPECT_EQ(v.bottomBorder->Owner().ActiveSelf(), row == n - 1);
                EXPECT_EQ(v.leftGridLine->Owner().ActiveSelf(), !left);
                EXPECT_EQ(v.topGridLine->Owner().ActiveSelf(), !top);
                // The number is readable at any board size: 60% of the cell.
                EXPECT_NEAR(v.numberText->FontSize(), rect.height * 0.6f, 0.5f);
            }
        }
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(g.board().NumberButtons()[static_cast<std::size_t>(i)]->NumberText()->GetText(),
                      std::to_string(i + 1));
        }
    }
}

TEST(BoardLayout, SetupSelectsTopLeftWithItsRowColumnBoxAndTwins)
{
    Game g({CrossPuzzle()});
    const engine::Color primary = g.scene.ItemColor("cell_selected_primary");
    const engine::Color secondary = g.scene.ItemColor("cell_selected_secondary");
    const engine::Color highlighted = g.scene.ItemColor("cell_highlighted");
    const engine::Color plain = g.scene.ItemColor("cell_default");
    const int topLeft = SolutionNumber(3, 3, 0, 0);
    EXPECT_EQ(g.board().SelectedCellRow(), 0);
    EXPECT_EQ(g.board().SelectedCellCol(), 0);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
            engine::Color expected = plain;
            if (row == 0 || col == 0 || (row < 3 && col < 3)) {
                expected = secondary;
            }
            // Goes by the number the cell shows, not by its solution: (4, 5) solves to 1 as (0, 0)
            // does, but it is blank and stays plain. The check follows the one for row, column and
            // box because the highlight wins over their colour.
            if (g.scene.CellAt(row, col).Number() == topLeft) {
                expected = highlighted;  // (0, 0) itself shows a number, so it ends highlighted
            }
            EXPECT_EQ(g.scene.Background(row, col), expected);
        }
    }
    // A blank selected cell stays selected-primary.
    g.scene.Select(4, 4);
    EXPECT_EQ(g.scene.Background(4, 4), primary);
    // (3, 5) shares just the box with (4, 4). (0, 0) shares nothing with it, so its earlier
    // highlight must have been cleared by the move.
    EXPECT_EQ(g.scene.Background(3, 5), secondary);
    EXPECT_EQ(g.scene.Background(0, 0), plain);
}

TEST(BoardLayout, SixBySixBoxSelectionAndTappingTheSelectedCellAgainRepaintsNothing)
{
    Game g({PuzzleText(2, 3, {{3, 4}})});
    g.scene.Select(3, 4);
    const engine::Color secondary = g.scene.ItemColor("cell_selected_secondary");
    const engine::Color plain = g.scene.ItemColor("cell_default");
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 6; ++col) {
            // The row and column of the selected cell are left out, so the box is tested by
            // itself: (2, 3) and (2, 5) are the two cells expected in the secondary colour.
            if (row == 3 || col == 4) {
                continue;
            }
            const bool inBox = row >= 2 && row <= 3 && col >= 3 && col <= 5;
            EXPECT_EQ(g.scene.Background(row, col), inBox ? secondary : plain) << row << "," << col;
        }
    }
    // A marker colour survives a tap on the cell that is already selected.
    const engine::Color marker{0.1f, 0.2f, 0.3f};
    // No fixture theme holds this colour, as their third component is 0.5 throughout, so a repaint
    // from the theme would replace it and be noticed.
    g.scene.CellAt(0, 0).GetViews().cellBackground->SetColor(marker);
    g.scene.Select(3, 4);
    EXPECT_EQ(g.scene.Background(0, 0), marker);
}

TEST(BoardLayout, PoolsReuseCellsAcrossPuzzlesOfDifferentSizes)
{
    Game g({PuzzleText(2, 3, {{0, 0}}), PuzzleText(3, 3, {{0, 0}})});
    ObjectPool& cells = *g.board().CellPool();
    ASSERT_EQ(cells.PoolObjects().size(), 36u);
    std::vector<engine::SceneObject*> first;
    for (PoolObject* marker : cells.PoolObjects()) {
        // Addresses are kept, not names or numbers, because the test is about the very same
        // objects coming back.
        first.push_back(&marker->Owner());
    }
    g.scene.game->PlayNewGame(1);
    ASSERT_EQ(cells.PoolObjects().size(), 81u);
    for (int i = 0; i < 36; ++i) {
        // Maps the pool's object i to its place on the 9×9 board; object 35 becomes (3, 8). The
        // old 36 objects must be dealt out first and in their old order, ahead of the 45 new ones.
        EXPECT_EQ(&g.scene.CellAt(i / 9, i % 9).Owner(), first[static_cast<std::size_t>(i)]);
    }
    // Back to 6×6: nothing new is made, the rest wait in the pool.
    g.scene.game->PlayNewGame(0);
    EXPECT_EQ(cells.PoolObjects().size(), 81u);
    // The button pool keeps its peak size in the same way, nine objects with six in use.
    EXPECT_EQ(g.board().NumberButtonPool()->PoolObjects().size(), 9u);
}

// A script or test addresses a cell by "cells/cell_R_C": each name finds the cell showing
// that position, also after a smaller puzzle leaves cells named by the bigger one idle.
TEST(BoardLayout, CellsAreNamedByTheirPositionAndIdleOnesByNone)
{
    Game g({PuzzleText(3, 3, {{0, 0}}), PuzzleText(2, 3, {{0, 0}})});
    const engine::SceneObject& container = g.board().puzzleBoardCellContainer->Owner();
    const auto expectNamesFind = [&](int boardSize) {
        for (int row = 0; row < boardSize; ++row) {
            for (int col = 0; col < boardSize; ++col) {
                // Find goes by name alone, so if two cells carried the same name it could return
                // the wrong one. Comparing its result with the address of the cell at that
                // position catches this.
                EXPECT_EQ(container.Find(PuzzleBoard::CellName(row, col)), &g.scene.CellAt(row, col).Owner())
                    << row << "," << col;
            }
        }
    };
    expectNamesFind(9);
    EXPECT_EQ(PuzzleBoard::CellName(8, 7), "cell_8_7");

    g.scene.game->PlayNewGame(1);
    expectNamesFind(6);
    int idle = 0;
    for (PoolObject* cell : g.board().CellPool()->PoolObjects()) {
        // Cells in use were checked by name above, so just the inactive ones are counted here.
        if (cell->Owner().ActiveSelf())
            continue;
        ++idle;
        EXPECT_EQ(cell->Owner().Name(), PuzzleBoard::IdleCellName);
    }
    // The pool keeps all 81 cells of the 9×9 board while the 6×6 one uses 36, which leaves 45
    // idle.
    EXPECT_EQ(idle, 81 - 36);
}

TEST(BoardCells, NotesSitInTheirSlotsShapedLikeABox)
{
    Game g({CrossPuzzle(), PuzzleText(2, 3, AllCells(2, 3))});
    g.board().ToggleNotes();
    g.scene.Select(4, 4);
    g.board().SetNumber(7);
    g.board().SetNumber(2);
    PuzzleBoardCell& cell = g.scene.CellAt(4, 4);
    ASSERT_EQ(cell.NoteTextObjs().size(), 9u);
    for (int slot = 0; slot < 9; ++slot) {
        engine::SceneObject* object = cell.NoteTextObjs()[static_cast<std::size_t>(slot)];
        // Note n belongs in slot n - 1, so 7 fills slot 6 and 2 fills slot 1. The label is a child
        // of its slot, so the child count tells whether the note is held.
        const bool holds = slot == 6 || slot == 1;
        ASSERT_EQ(object->ChildCount(), holds ? 1u : 0u) << slot;
        if (holds) {
            EXPECT_EQ(object->Child(0)->GetComponent<engine::Text>()->GetText(), std::to_string(slot + 1));
        }
    }
    // Note 1 top-left, note 9 bottom-right of the notes grid.
    const engine::Rect one = cell.NoteTextObjs()[0]->Transform().WindowRect();
    const engine::Rect nine = cell.NoteTextObjs()[8]->Transform().WindowRect();
    EXPECT_LT(one.x, nine.x);
    EXPECT_LT(one.y, nine.y);
    // Removing a note the cell does not hold changes nothing and says nothing.
    {
        // The inner scope limits the sink to this one call, so a message from elsewhere cannot
        // affect the count.
        CapturingLogSink log;
        cell.RemoveNote(4);
        EXPECT_EQ(log.Count(), 0u) << log.Text();
    }
    EXPECT_EQ(cell.NoteTextObjs()[6]->ChildCount(), 1u);

    // The same cell objects on a 6×6 board: nine slots, six active, two rows of three.
    engine::SceneObject* reused = &g.scene.CellAt(0, 0).Owner();
    g.scene.game->PlayNewGame(1);
    PuzzleBoardCell& small = g.scene.CellAt(0, 0);
    // The slot checks below are about a reused cell. Were this a newly made one, they could pass
    // without showing that a 9×9 cell adapts to the smaller box.
    ASSERT_EQ(&small.Owner(), reused);
    ASSERT_EQ(small.NoteTextObjs().size(), 9u);
    int active = 0;
    for (engine::SceneObject* slot : small.NoteTextObjs()) {
        // Six numbers need six slots, so the three left over from the bigger board must be
        // switched off, not removed.
        active += slot->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 6);
    const engine::Rect s0 = small.NoteTextObjs()[0]->Transform().WindowRect();
    const engine::Rect s2 = small.NoteTextObjs()[2]->Transform().WindowRect();
    const engine::Rect s3 = small.NoteTextObjs()[3]->Transform().WindowRect();
    EXPECT_NEAR(s0.y, s2.y, 0.5f);
    EXPECT_GT(s3.y, s0.y + 1.0f);
    EXPECT_NEAR(s3.x, s0.x, 0.5f);
}

TEST(BoardCells, IncorrectNumberColourFollowsTheMistakesSetting)
{
    Game g({PuzzleText(3, 3, {{0, 0}, {0, 1}})});
    const int right = SolutionNumber(3, 3, 0, 0);
    // Picks a different number that is still on the board: 1 becomes 2, and 9 wraps round to 1.
    // The same expression serves the tests below.
    const int wrong = right % 9 + 1;
    g.board().SetNumber(wrong);
    EXPECT_EQ(g.puzzle().GetCellType(0, 0), CellType::Incorrect);
    EXPECT_EQ(g.scene.NumberColor(0, 0), g.scene.ItemColor("number_incorrect"));
    g.scene.game->SetGameSetting("mistakes", false);
    // Hiding mistakes must reach numbers already on the board, not just those placed later. The
    // clue at (1, 1) is checked as well, since its colour must not follow the setting.
    EXPECT_EQ(g.scene.NumberColor(0, 0), g.scene.ItemColor("number_placed"));
    EXPECT_EQ(g.scene.NumberColor(1, 1), g.scene.ItemColor("number_clue"));
}

// --- commands

TEST(BoardCommands, PlacingAndNotesModeSoundsAndTheSameNumberTwice)
{
    // The blank cross leaves (4, 4) for a number and (4, 5), next to it, for notes.
    Game g({CrossPuzzle()});
    g.scene.Select(4, 4);
    const int right = SolutionNumber(3, 3, 4, 4);
    g.board().SetNumber(right);
    EXPECT_EQ(g.scene.CellAt(4, 4).Number(), right);
    EXPECT_EQ(g.scene.Sounds(), std::vector<std::string>{"number-placed"});
    // Again: nothing changes, no sound, the cell is still shown and highlighted.
    const std::size_t undoDepth = g.puzzle().undoStack().size();
    // The undo depth was taken before this call, so an entry recorded for a change that changes
    // nothing would show, even though the cell looks the same.
    g.board().SetNumber(right);
    EXPECT_EQ(g.scene.Sounds().size(), 1u);
    EXPECT_EQ(g.puzzle().undoStack().size(), undoDepth);
    EXPECT_EQ(g.scene.Background(4, 4), g.scene.ItemColor("cell_highlighted"));

    g.scene.Select(4, 5);
    g.board().ToggleNotes();
    EXPECT_TRUE(g.board().IsNotesOn());
    EXPECT_EQ(g.scene.view.board->noteOnOffText->GetText(), "ON");
    EXPECT_EQ(g.board().noteOnOffBkgImage->GetColor(), g.scene.ItemColor("notes_on"));
    g.board().SetNumber(3);
    EXPECT_EQ(g.puzzle().GetNotes(4, 5), std::vector<int>{3});
    // In notes mode the same number works as a switch: the first call adds the note and the second
    // takes it away.
    g.board().SetNumber(3);
    EXPECT_TRUE(g.puzzle().GetNotes(4, 5).empty());
    // The first entry is the number in (4, 4). Adding a note sounds like placing a number, and
    // removing one sounds like an erase.
    EXPECT_EQ(g.scene.Sounds(), (std::vector<std::string>{"number-placed", "number-placed", "erased"}));
    g.board().ToggleNotes();
    EXPECT_EQ(g.scene.view.board->noteOnOffText->GetText(), "OFF");
    EXPECT_EQ(g.board().noteOnOffBkgImage->GetColor(), g.scene.ItemColor("notes_off"));
}

TEST(BoardCommands, PlacingClearsNotesInRowColumnAndBoxAndOneUndoBringsThemBack)
{
    Game g({CrossPuzzle()});
    const int number = SolutionNumber(3, 3, 4, 4);
    // For (4, 4) number is 9, so other wraps round to 1.
    const int other = number % 9 + 1;
    // The number as a note in every blank cell but the centre, and another note that stays.
    g.board().ToggleNotes();
    std::vector<CellCoord> noted;
    for (const CellCoord c : AllCells(3, 3)) {
        // Leaves 20 cells, and each shares a row, column or box with (4, 4), so placing the number
        // there must clear the note in all of them. Each is visited once, as a second SetNumber
        // would take the note off again.
        if (g.puzzle().GetCellType(c.row, c.col) == CellType::Blank && !(c.row == 4 && c.col == 4)) {
            g.scene.Select(c.row, c.col);
            g.board().SetNumber(number);
            noted.push_back(c);
        }
    }
    g.scene.Select(3, 3);
    // (3, 3) now holds both 9 and 1, which shows that placing 9 removes that one note and not the
    // cell's whole list.
    g.board().SetNumber(other);
    g.board().ToggleNotes();

    g.scene.Select(4, 4);
    g.board().SetNumber(number);
    const std::size_t slot = static_cast<std::size_t>(number - 1);
    for (const CellCoord c : noted) {
        // The data and the view are checked separately, because a note gone from the puzzle could
        // still have its label in the cell.
        EXPECT_TRUE(g.puzzle().GetNotes(c.row, c.col).empty() || (c.row == 3 && c.col == 3)) << c.row << "," << c.col;
        EXPECT_EQ(g.scene.CellAt(c.row, c.col).NoteTextObjs()[slot]->ChildCount(), 0u);
    }
    EXPECT_EQ(g.puzzle().GetNotes(3, 3), std::vector<int>{other});

    // One undo: the number goes, every removed note is back, the first changed cell is
    // selected.
    g.scene.Select(0, 0);
    // The selection was moved to (0, 0) first so that its return to (4, 4) can be seen. The number
    // and the 20 removed notes have to be a single history entry, or one call would bring back
    // just part of them.
    g.board().Undo();
    EXPECT_EQ(g.puzzle().GetCellType(4, 4), CellType::Blank);
    for (const CellCoord c : noted) {
        const std::vector<int> notes = g.puzzle().GetNotes(c.row, c.col);
        EXPECT_NE(std::find(notes.begin(), notes.end(), number), notes.end()) << c.row << "," << c.col;
        EXPECT_EQ(g.scene.CellAt(c.row, c.col).NoteTextObjs()[slot]->ChildCount(), 1u);
    }
    EXPECT_EQ(g.board().SelectedCellRow(), 4);
    EXPECT_EQ(g.board().SelectedCellCol(), 4);
    EXPECT_EQ(g.scene.Sounds().back(), "erased");
    // Empty history: undo is silent.
    while (!g.puzzle().undoStack().empty()) {
        // The loop ends only if each call takes an entry off the stack, so an Undo that left one
        // there would hang the test instead of failing it.
        g.board().Undo();
    }
    g.scene.ClearSounds();
    g.board().Undo();
    EXPECT_TRUE(g.scene.Sounds().empty());
}

TEST(BoardCommands, WrongNumberSoundAndNoteClearingFollowTheMistakesSetting)
{
    struct Case {
        bool mistakes;
        const char* sound;
        bool notesCleared;
    };
    // With mistakes shown, a wrong number has its own sound and leaves the notes around it alone.
    // With mistakes hidden it must act just like a right one, in sound and in clearing notes.
    for (const Case c : {Case{true, "number-incorrect", false}, Case{false, "number-placed", true}}) {
        SCOPED_TRACE(c.mistakes);
        SceneOptions options;
        options.mistakes = c.mistakes;
        Game g({CrossPuzzle()}, options);
        const int wrong = SolutionNumber(3, 3, 4, 4) % 9 + 1;
        g.board().ToggleNotes();
        // (4, 0) lies in the row of (4, 4) and takes the wrong number, here 1, as a note. Whether
        // that note survives is what tells the two cases apart.
        g.scene.Select(4, 0);
        g.board().SetNumber(wrong);
        g.board().ToggleNotes();
        g.scene.Select(4, 4);
        // Placing the note has already made a sound, which would otherwise be in the list compared
        // below.
        g.scene.ClearSounds();
        g.board().SetNumber(wrong);
        EXPECT_EQ(g.scene.Sounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(g.puzzle().GetNotes(4, 0).empty(), c.notesCleared);
    }
}

TEST(BoardCommands, FinishedNumbersHideTheirButtonInPlaceAndComeBackAfterAnErase)
{
    // Every 3 blank, so the ninth 3 (right or wrong) completes the count.
    std::vector<CellCoord> threes;
    for (const CellCoord c : AllCells(3, 3)) {
        if (SolutionNumber(3, 3, c.row, c.col) == 3) {
            threes.push_back(c);
        }
    }
    // The nine cells before it are in row-major order, from (0, 2) at index 0 to (8, 3) at index
    // 8. (0, 0) solves to 1 and joins as the tenth, a blank to put a wrong 3 in.
    threes.push_back({0, 0});
    Game g({PuzzleText(3, 3, threes)});
    NumberButton& three = *g.board().NumberButtons()[2];
    NumberButton& four = *g.board().NumberButtons()[3];
    // Remembered to show that the neighbour does not move up when the button for 3 disappears.
    const engine::Rect fourBefore = four.Transform().WindowRect();
    // Eight right 3s leave the button; a wrong 3 in (0, 0) makes nine.
    for (std::size_t i = 1; i + 1 < threes.size(); ++i) {
        // Runs over indexes 1 to 8. Index 0, the cell (0, 2), stays blank for the later steps, and
        // the last entry is (0, 0), which gets the wrong 3.
        g.scene.Select(threes[i].row, threes[i].col);
        g.board().SetNumber(3);
        EXPECT_TRUE(Visible(three));
    }
    g.scene.Select(0, 0);
    g.board().SetNumber(3);
    EXPECT_FALSE(Visible(three));
    EXPECT_EQ(three.GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    // The object has to stay active: hiding goes through the CanvasGroup so that the button keeps
    // its place in the layout.
    EXPECT_TRUE(three.Owner().ActiveSelf());
    EXPECT_EQ(four.Transform().WindowRect(), fourBefore);
    // A hidden button lets the tap through and does nothing.
    g.scene.Select(threes[0].row, threes[0].col);
    // (0, 2) is selected and still blank, so a 3 that got through would be placed and would
    // lengthen the undo stack.
    const std::size_t depth = g.puzzle().undoStack().size();
    g.scene.world.Tap(three.Owner());
    EXPECT_EQ(g.puzzle().undoStack().size(), depth);
    // Nor does its key.
    engine::KeyEvent key;
    key.key = engine::Key::Digit3;
    g.scene.world.Scene().PushEvent(engine::Event::KeyDown(key));
    // PushEvent just queues the key, and the step is what delivers it. Without it the check below
    // would pass for the wrong reason.
    g.scene.world.Step();
    EXPECT_EQ(g.puzzle().undoStack().size(), depth);

    g.scene.Select(0, 0);
    // Takes the count of 3s from nine back to eight.
    g.board().Erase();
    EXPECT_TRUE(Visible(three));
    g.scene.Select(threes[0].row, threes[0].col);
    // The ninth 3 is a right one this time. (0, 0) is blank again, so the puzzle is still not
    // complete and play goes on.
    g.board().SetNumber(3);
    EXPECT_FALSE(Visible(three));

    // With the setting off the buttons stay visible whatever the counts.
    g.scene.game->SetGameSetting("numbers", false);
    // The button is fetched anew instead of through the earlier reference, since a changed setting
    // rebuilds the board.
    EXPECT_TRUE(Visible(*g.board().NumberButtons()[2]));
}

TEST(BoardCommands, SetNumberRefusesNumbersOutsideTheBoard)
{
    Game g({CrossPuzzle()});
    g.scene.Select(4, 4);
    // The nearest values on either side of the allowed 1 to 9.
    for (const int number : {0, 10}) {
        CapturingLogSink log;
        g.board().SetNumber(number);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "[PuzzleBoard] SetNumber(int number) : The given number is out of "
                                 "bounds for the board, number: " +
                                     std::to_string(number) + ", bounds:[1,9]"))
            << log.Text();
    }
    // The refusal must come before anything is changed: no number in the cell, no history entry
    // and no sound.
    EXPECT_EQ(g.puzzle().GetCellType(4, 4), CellType::Blank);
    EXPECT_TRUE(g.puzzle().undoStack().empty());
    EXPECT_TRUE(g.scene.Sounds().empty());
    // A given cell ignores every command silently.
    g.scene.Select(0, 0);
    CapturingLogSink log;
    // (0, 0) already shows 1, so this is its own number, and even that must pass without a
    // message.
    g.board().SetNumber(1);
    g.board().Erase();
    g.board().Hint();
    EXPECT_EQ(log.Count(), 0u) << log.Text();
    EXPECT_TRUE(g.scene.Sounds().empty());
}

TEST(BoardCommands, HintSpendsOneAndWithoutHintsOpensTheNotEnoughPopup)
{
    SceneOptions options;
    options.startingHints = 1;
    Game g({CrossPuzzle()}, options);
    g.scene.Select(0, 0);  // a given: no hint spent
    // The hint must be refused before the currency is touched, or the only one would be lost on a
    // cell that needs none.
    g.board().Hint();
    EXPECT_EQ(g.Hints(), 1);

    g.scene.Select(4, 4);
    g.board().Hint();
    EXPECT_EQ(g.Hints(), 0);
    // A hint gets a cell type of its own, so its colour differs from both a clue and a number the
    // player placed.
    EXPECT_EQ(g.puzzle().GetCellType(4, 4), CellType::Hint);
    EXPECT_EQ(g.scene.NumberColor(4, 4), g.scene.ItemColor("number_hint"));
    EXPECT_EQ(g.scene.Sounds(), std::vector<std::string>{"hint-placed"});

    g.scene.Select(4, 5);
    g.board().Hint();
    // With nothing left to spend the cell stays as it was, and the sound list still holds just the
    // first hint.
    EXPECT_EQ(g.puzzle().GetCellType(4, 5), CellType::Blank);
    EXPECT_EQ(g.scene.Sounds().size(), 1u);
    const std::vector<Popup*> open = g.scene.popups->ActivePopups();
    ASSERT_EQ(open.size(), 1u);
    // Checks the whole chain of ids set up by the scene: the "hints" currency names "not_enough",
    // and the popup manager resolves that to this popup.
    EXPECT_EQ(open[0], g.scene.notEnoughPopup);
}

TEST(BoardCommands, TheLastNumberCompletesOnceWithTheCompleteSoundFirst)
{
    Game g({PuzzleText(3, 3, {{8, 8}})});
    g.scene.Select(8, 8);
    g.board().SetNumber(SolutionNumber(3, 3, 8, 8));
    // The completion check runs inside SetNumber, ahead of the placing sound, which is why the
    // sounds come in this order.
    EXPECT_EQ(g.scene.Sounds(), (std::vector<std::string>{"puzzle-complete", "number-placed"}));
    // The game manager lets go of a finished puzzle, so the checks from here on ask it for the
    // group and its count and do not use g.puzzle().
    EXPECT_EQ(g.scene.game->ActivePuzzleData(), nullptr);
    EXPECT_EQ(g.scene.game->PuzzleGroupDatas()[0].PuzzlesCompleted(), 1);
    ASSERT_EQ(g.scene.popups->ActivePopups().size(), 1u);
    EXPECT_EQ(g.scene.popups->ActivePopups()[0], g.scene.completePopup);
    // The board still shows the finished puzzle; a rebuild runs the check again but the
    // game manager counts the puzzle only once.
    g.scene.game->SetGameSetting("notes", true);
    EXPECT_EQ(g.scene.game->PuzzleGroupDatas()[0].PuzzlesCompleted(), 1);
}

TEST(BoardCommands, SettingOrThemeChangesRebuildKeepingNumbersAndNotes)
{
    Game g({CrossPuzzle()});
    g.scene.Select(4, 4);
    g.board().SetNumber(SolutionNumber(3, 3, 4, 4));
    g.board().ToggleNotes();
    g.scene.Select(4, 5);
    g.board().SetNumber(2);
    g.board().ToggleNotes();
    std::vector<std::string> shown;
    // Writes each cell as its number text, a bar and the labels of the notes it holds, so one
    // comparison of two lists covers numbers and notes over the whole board.
    auto snapshot = [&] {
        std::vector<std::string> cells;
        for (const CellCoord c : AllCells(3, 3)) {
            PuzzleBoardCell& cell = g.scene.CellAt(c.row, c.col);
            std::string text = cell.GetViews().numberText->GetText() + "|";
            for (engine::SceneObject* slot : cell.NoteTextObjs()) {
                // An empty slot adds nothing, and the labels follow slot order, so the same notes
                // give the same text.
                text += slot->ChildCount() == 1 ? slot->Child(0)->GetComponent<engine::Text>()->GetText() : "";
            }
            cells.push_back(text);
        }
        return cells;
    };
    const std::vector<std::string> before = snapshot();
    // Mistakes are already on, so this sets the value it had. The board is still expected to
    // rebuild, which shows in the selection going from (4, 5) back to (0, 0).
    g.scene.game->SetGameSetting("mistakes", true);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(g.board().SelectedCellRow(), 0);
    EXPECT_EQ(g.board().SelectedCellCol(), 0);
    EXPECT_FALSE(g.board().IsNotesOn());

    g.scene.Select(4, 5);
    // The selection was moved off (0, 0) again so that this rebuild can be seen too. ItemColor
    // reads the active theme, so the colours expected below are those of the second one.
    g.scene.themes->SetActiveTheme(1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(g.board().SelectedCellRow(), 0);
    // (8, 8) shares no row, column or box with (0, 0) and shows 8, not 1, so it gets neither a
    // selection colour nor the highlight.
    EXPECT_EQ(g.scene.Background(8, 8), g.scene.ItemColor("cell_default"));
    EXPECT_EQ(g.scene.NumberColor(8, 8), g.scene.ItemColor("number_clue"));
    EXPECT_EQ(g.scene.NumberColor(4, 4), g.scene.ItemColor("number_placed"));
    EXPECT_EQ(g.board().noteOnOffBkgImage->GetColor(), g.scene.ItemColor("notes_off"));
}

TEST(BoardCommands, ATapOnACellAndANumberButtonGoThroughTheCommands)
{
    Game g({CrossPuzzle()});
    g.scene.Select(4, 4);
    EXPECT_EQ(g.board().SelectedCellRow(), 4);
    const int number = SolutionNumber(3, 3, 4, 4);
    // Button i carries the number i + 1, so the 9 that solves (4, 4) is on the button at index 8.
    g.scene.world.Tap(g.board().NumberButtons()[static_cast<std::size_t>(number - 1)]->Owner());
    EXPECT_EQ(g.scene.CellAt(4, 4).Number(), number);
    g.scene.world.Tap(g.scene.view.undoButton->Owner());
    // A cell without a number reports -1.
    EXPECT_EQ(g.scene.CellAt(4, 4).Number(), -1);
    g.scene.world.Tap(g.scene.view.notesButton->Owner());
    EXPECT_TRUE(g.board().IsNotesOn());
}

// --- desktop keys

void Press(BoardScene& scene, engine::Key key, bool ctrl = false)
{
    // Queues one key-down event and steps the world so that it is handled before Press returns. No
    // key-up follows, so a test can send the same key twice in a row and both count.
    engine::KeyEvent event;
    event.key = key;
    event.ctrl = ctrl;
    scene.world.Scene().PushEvent(engine::Event::KeyDown(event));
    scene.world.Step();
}

TEST(BoardKeys, DigitsArrowsNotesEraseUndoAndHintGoThroughTheCommands)
{
    Game g({PuzzleText(2, 3, AllCells(2, 3))});
    // Starts from (0, 0), so Right and Down lead to (1, 1) and the two Ups end at (0, 1), the cell
    // used by the rest of the test.
    Press(g.scene, engine::Key::Right);
    Press(g.scene, engine::Key::Down);
    EXPECT_EQ(g.board().SelectedCellRow(), 1);
    EXPECT_EQ(g.board().SelectedCellCol(), 1);
    Press(g.scene, engine::Key::Up);
    Press(g.scene, engine::Key::Up);  // stops at the edge
    EXPECT_EQ(g.board().SelectedCellRow(), 0);

    Press(g.scene, engine::Key::Digit7);  // beyond a 6×6 board: ignored, nothing logged
    EXPECT_EQ(g.puzzle().GetCellType(0, 1), CellType::Blank);
    Press(g.scene, engine::Key::Digit4);
    EXPECT_EQ(g.puzzle().GetNumber(0, 1), 4);
    Press(g.scene, engine::Key::Backspace);
    EXPECT_EQ(g.puzzle().GetNumber(0, 1), -1);
    Press(g.scene, engine::Key::Z, true);
    // Undoes the latest change, which is the erase and not the placement, so the 4 comes back.
    EXPECT_EQ(g.puzzle().GetNumber(0, 1), 4);
    Press(g.scene, engine::Key::Delete);
    EXPECT_EQ(g.puzzle().GetNumber(0, 1), -1);

    Press(g.scene, engine::Key::N);
    EXPECT_TRUE(g.board().IsNotesOn());
    Press(g.scene, engine::Key::Digit2);
    EXPECT_EQ(g.puzzle().GetNotes(0, 1), std::vector<int>{2});
    // Leaves notes mode again. The cell keeps its note 2, so the hint below is given to a cell
    // that is not quite empty.
    Press(g.scene, engine::Key::N);

    Press(g.scene, engine::Key::H);
    EXPECT_EQ(g.puzzle().GetCellType(0, 1), CellType::Hint);
    // SceneOptions starts with three hints, and the key has spent one.
    EXPECT_EQ(g.Hints(), 2);
}

TEST(BoardKeys, KeysWaitWhileAPopupIsOpenOrTheGameScreenIsHidden)
{
    SceneOptions options;
    options.startingHints = 0;
    // The whole board is blank, so (0, 0), selected by set-up, can take a digit at every stage
    // below.
    Game g({PuzzleText(3, 3, AllCells(3, 3))}, options);
    Press(g.scene, engine::Key::H);  // opens the not-enough popup
    ASSERT_EQ(g.scene.popups->ActivePopups().size(), 1u);
    Press(g.scene, engine::Key::Digit5);
    // The blank cell shows that the digit went nowhere while the scene's keysBlocked hook saw an
    // open popup.
    EXPECT_EQ(g.puzzle().GetCellType(0, 0), CellType::Blank);
    g.scene.notEnoughPopup->Hide(true);
    // The popup animates for 0.2 seconds, so it is fully closed before the next stage, and the
    // block tested there comes from the hidden screen alone.
    g.scene.Settle();

    // Leaves the game screen for the main one while the puzzle stays active, so that it can be
    // continued below.
    g.scene.screens->Back();
    g.scene.Settle();
    Press(g.scene, engine::Key::Digit5);
    EXPECT_EQ(g.puzzle().GetCellType(0, 0), CellType::Blank);
    g.scene.game->ContinueActiveGame();
    g.scene.Settle();
    Press(g.scene, engine::Key::Digit5);
    // The same key now works, which shows that the popup and the hidden screen held it back
    // earlier, not a key that never reaches the board.
    EXPECT_EQ(g.puzzle().GetNumber(0, 0), 5);
}

}  // namespace

// --- the tappable item base

TEST(ClickableListItemTaps, ReportIndexAndDataOrSayWhatIsMissing)
{
    // A bare world is enough here, as the item depends on a button and not on a board or any
    // manager.
    testsupport::GameWorld world;
    engine::SceneObject* tappable = world.Canvas().CreateChild("row_3");
    tappable->Transform().SetFixed({0.5f, 0.5f}, {200, 100});
    tappable->AddComponent<engine::Image>();
    tappable->AddComponent<engine::Button>();
    auto* item = tappable->AddComponent<ClickableListItem>();
    item->SetIndex(3);
    // Stored as a std::string on purpose: the any_cast below needs the exact type and would throw
    // for a plain string literal.
    item->SetData(std::string("payload"));
    world.Step();
    {
        CapturingLogSink log;
        // No handler is set yet, so the tap must end in a warning that names the object instead of
        // calling an empty function.
        world.Tap(*tappable);
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, "[ClickableListItem] OnListItemClicked has not been set on object row_3"))
            << log.Text();
    }
    std::vector<std::string> taps;
    item->SetOnListItemClicked([&](int index, const std::any& data) {
        taps.push_back(std::to_string(index) + ":" + std::any_cast<std::string>(data));
    });
    // Deactivated and taken again (as a pool does): still wired once.
    tappable->SetActive(false);
    // If activation hooked up the click once more without undoing the first time, a single tap
    // would be reported twice and the list below would have two entries.
    tappable->SetActive(true);
    world.Tap(*tappable);
    EXPECT_EQ(taps, std::vector<std::string>{"3:payload"});

    CapturingLogSink log;
    engine::SceneObject* bare = world.Canvas().CreateChild("no_button");
    bare->AddComponent<engine::Image>();
    bare->AddComponent<ClickableListItem>();
    bare->SetActive(false);
    bare->SetActive(true);
    // One error in all is allowed for adding the component and switching the object off and on,
    // and it has to name the object so that the faulty row can be found.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no_button"));
}
