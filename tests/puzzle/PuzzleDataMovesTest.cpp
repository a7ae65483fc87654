/*
 * Fixes the rules for moves on a puzzle: placing numbers, toggling notes, erasing, hints, undo and
 * the solved check. Changes made between BeginUndo and EndUndo form one group on the undo stack,
 * newest record first, and a group that stays empty leaves nothing behind. Changes made outside a
 * group alter the board without being recorded, which the tests use to prepare a position. Undo
 * takes back the latest group and reports the cells it changed. Hints are not undoable and remove
 * the records of their cell.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PuzzleTexts.h"
#include "core/CapturingLogSink.h"
#include "puzzle/PuzzleData.h"

using namespace core;
using namespace puzzle;

namespace {

using Action = UndoItem::Action;
using Cells = std::vector<CellCoord>;

// A 9 x 9 puzzle whose givens are the diagonal; (0, 1) is hidden with correct number 2.
class PuzzleMoves : public testing::Test {
protected:
    // gtest creates a new fixture object for each test, so no test sees the moves of another.
    PuzzleData puzzle = PuzzleTexts::Load(PuzzleTexts::Standard());

    // The board number that is wrong in the cell.
    int WrongNumber(int row, int col) const { return puzzle.GetCorrectNumber(row, col) % 9 + 1; }

    // Runs the given calls as one undo step, however many cells they touch.
    void Move(const std::function<void()>& moves)
    {
        puzzle.BeginUndo();
        moves();
        puzzle.EndUndo();
    }

    // Needs a stack that is not empty. The reference is to the stack's own group, so it must not
    // be kept across another move or undo.
    const std::vector<UndoItem>& LastGroup() const { return puzzle.undoStack().back(); }

    // Expects that there is something to undo, and returns the changed cells so that a test can
    // compare them.
    Cells Undo()
    {
        Cells changed;
        EXPECT_TRUE(puzzle.UndoLastMove(changed));
        return changed;
    }
};

TEST_F(PuzzleMoves, PlacingTheSameNumberOrOnAGivenChangesNothing)
{
    Move([&] { puzzle.SetPlacedNumber(0, 1, 2); });
    ASSERT_EQ(puzzle.undoStack().size(), 1u);

    // Neither attempt records anything, so both groups are dropped at EndUndo and the stack keeps
    // its single entry.
    Move([&] { EXPECT_FALSE(puzzle.SetPlacedNumber(0, 1, 2)); });
    Move([&] { EXPECT_FALSE(puzzle.SetPlacedNumber(0, 0, 5)); });
    EXPECT_EQ(puzzle.undoStack().size(), 1u);
    EXPECT_EQ(puzzle.GetCellType(0, 0), CellType::Clue);
    EXPECT_EQ(puzzle.GetNumber(0, 0), puzzle.GetCorrectNumber(0, 0));
    EXPECT_FALSE(puzzle.logUndos());
}

TEST_F(PuzzleMoves, CellTypesFollowThePlacedNumber)
{
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Blank);
    // -1 stands for no number, both when reading a cell and as the old value in an undo record.
    EXPECT_EQ(puzzle.GetNumber(0, 1), -1);
    puzzle.SetPlacedNumber(0, 1, 2);
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Placed);
    EXPECT_EQ(puzzle.GetNumber(0, 1), 2);
    // 7 is not the correct 2, so the type changes to Incorrect, but the cell still shows the 7.
    puzzle.SetPlacedNumber(0, 1, 7);
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Incorrect);
    EXPECT_EQ(puzzle.GetNumber(0, 1), 7);
}

TEST_F(PuzzleMoves, PlacingOverNotesRecordsTheNotesNewestFirstAndUndoRestoresThem)
{
    Move([&] {
        puzzle.ToggleNote(0, 1, 3);
        puzzle.ToggleNote(0, 1, 7);
    });
    Move([&] { EXPECT_TRUE(puzzle.SetPlacedNumber(0, 1, 5)); });

    // Placing the 5 first records the old number -1, then the removal of note 3 and then of note
    // 7; newest first, that reads 7, 3, -1.
    EXPECT_EQ(LastGroup(),
              (std::vector<UndoItem>{
                  {Action::NoteToggled, 0, 1, 7}, {Action::NoteToggled, 0, 1, 3}, {Action::NumberChanged, 0, 1, -1}}));
    EXPECT_TRUE(puzzle.GetNotes(0, 1).empty());
    // Three records belong to this cell, yet it is listed once.
    EXPECT_EQ(Undo(), (Cells{{0, 1}}));
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Blank);
    // Undo works from the newest record, so 7 comes back before 3 and the notes end up in the
    // reverse of the order in which they were entered.
    EXPECT_EQ(puzzle.GetNotes(0, 1), (std::vector<int>{7, 3}));
}

TEST_F(PuzzleMoves, ANoteOnAPlacedNumberBlanksTheCellAndUndoBringsTheNumberBack)
{
    puzzle.SetPlacedNumber(0, 1, 6);
    Move([&] { EXPECT_TRUE(puzzle.ToggleNote(0, 1, 4)); });
    // The record keeps the replaced 6. Undo first toggles note 4 off and then puts the 6 back.
    EXPECT_EQ(LastGroup(), (std::vector<UndoItem>{{Action::NoteToggled, 0, 1, 4}, {Action::NumberChanged, 0, 1, 6}}));
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Blank);
    EXPECT_EQ(puzzle.GetNotes(0, 1), (std::vector<int>{4}));

    Undo();
    EXPECT_EQ(puzzle.GetNumber(0, 1), 6);
    EXPECT_TRUE(puzzle.GetNotes(0, 1).empty());
}

TEST_F(PuzzleMoves, TogglingAPresentNoteRemovesIt)
{
    Move([&] { EXPECT_TRUE(puzzle.ToggleNote(0, 1, 4)); });
    Move([&] { EXPECT_FALSE(puzzle.ToggleNote(0, 1, 4)); });
    EXPECT_TRUE(puzzle.GetNotes(0, 1).empty());
    // Adding and removing a note leave the same record, because toggling once more reverses
    // either.
    EXPECT_EQ(LastGroup(), (std::vector<UndoItem>{{Action::NoteToggled, 0, 1, 4}}));
    Undo();
    EXPECT_EQ(puzzle.GetNotes(0, 1), (std::vector<int>{4}));
}

TEST_F(PuzzleMoves, ClueAndHintCellsTakeNoNotesNumbersOrErase)
{
    // The hint makes (0, 1) a Hint cell, while (0, 0) is a given; both must refuse every change
    // below.
    puzzle.ShowHint(0, 1);
    Move([&] {
        EXPECT_FALSE(puzzle.ToggleNote(0, 0, 4));
        EXPECT_FALSE(puzzle.ToggleNote(0, 1, 4));
        EXPECT_FALSE(puzzle.RemoveNote(0, 1, 2));
        puzzle.RemoveNumbers(0, 1);
        puzzle.RemoveNumbers(0, 0);
    });
    EXPECT_TRUE(puzzle.undoStack().empty());
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Hint);
    EXPECT_EQ(puzzle.GetNumber(0, 1), 2);

    // The board never places over a hint; a caller that tries is told and changes nothing.
    CapturingLogSink log;
    Move([&] { EXPECT_FALSE(puzzle.SetPlacedNumber(0, 1, 5)); });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The cell (0, 1) holds a hint")) << log.Text();
    EXPECT_EQ(puzzle.GetNumber(0, 1), 2);
    EXPECT_TRUE(puzzle.undoStack().empty());
    EXPECT_EQ(puzzle.GetCellType(0, 0), CellType::Clue);
}

TEST_F(PuzzleMoves, RemoveNoteWorksOnBlankCellsOnly)
{
    puzzle.ToggleNote(0, 2, 5);
    Move([&] {
        // Note 6 is not in the cell, so the call returns false and adds no record to the group.
        EXPECT_FALSE(puzzle.RemoveNote(0, 2, 6));
        EXPECT_TRUE(puzzle.RemoveNote(0, 2, 5));
    });
    EXPECT_EQ(LastGroup(), (std::vector<UndoItem>{{Action::NoteToggled, 0, 2, 5}}));
    puzzle.SetPlacedNumber(0, 3, 1);
    // The cell holds a placed 1, which is a number and not a note, so there is nothing for
    // RemoveNote to take.
    EXPECT_FALSE(puzzle.RemoveNote(0, 3, 1));
}

TEST_F(PuzzleMoves, EraseClearsNotesAndAWrongNumber)
{
    // The correct number is 2, so the wrong one is 2 % 9 + 1 = 3. A correct 9 would wrap round to
    // 1.
    puzzle.SetPlacedNumber(0, 1, WrongNumber(0, 1));
    Move([&] { puzzle.RemoveNumbers(0, 1); });
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Blank);
    EXPECT_EQ(LastGroup(), (std::vector<UndoItem>{{Action::NumberChanged, 0, 1, WrongNumber(0, 1)}}));

    // These notes are set outside a group, so the erase below is the only step that Undo can take
    // back.
    puzzle.ToggleNote(0, 1, 1);
    puzzle.ToggleNote(0, 1, 2);
    Move([&] { puzzle.RemoveNumbers(0, 1); });
    EXPECT_TRUE(puzzle.GetNotes(0, 1).empty());
    Undo();
    EXPECT_EQ(puzzle.GetNotes(0, 1), (std::vector<int>{2, 1}));
}

TEST_F(PuzzleMoves, UndoWithoutHistoryGivesNothing)
{
    // The list starts with an entry to show that a failed undo empties it rather than leaving old
    // cells for the caller.
    Cells changed{{4, 4}};
    EXPECT_FALSE(puzzle.UndoLastMove(changed));
    EXPECT_TRUE(changed.empty());
}

TEST_F(PuzzleMoves, OneMoveOverSeveralCellsIsOneUndoStepListingEachCellOnce)
{
    // Notes of 2 in the row, column and box of (0, 1); placing 2 there clears them.
    for (const CellCoord cell : {CellCoord{0, 5}, CellCoord{4, 1}, CellCoord{1, 2}}) {
        puzzle.ToggleNote(cell.row, cell.col, 2);
    }
    // This note sits in the cell that gets the number, so placing the 2 has to clear it and undo
    // has to restore it.
    puzzle.ToggleNote(0, 1, 8);
    Move([&] {
        puzzle.SetPlacedNumber(0, 1, 2);
        puzzle.RemoveNote(0, 5, 2);
        puzzle.RemoveNote(4, 1, 2);
        puzzle.RemoveNote(1, 2, 2);
    });
    ASSERT_EQ(puzzle.undoStack().size(), 1u);
    // The cells come in the order in which the move touched them, not the order in which undo
    // visits the records. (0, 1) has two records, its number and its note 8, but appears once.
    EXPECT_EQ(Undo(), (Cells{{0, 1}, {0, 5}, {4, 1}, {1, 2}}));
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Blank);
    EXPECT_EQ(puzzle.GetNotes(0, 1), (std::vector<int>{8}));
    for (const CellCoord cell : {CellCoord{0, 5}, CellCoord{4, 1}, CellCoord{1, 2}}) {
        EXPECT_EQ(puzzle.GetNotes(cell.row, cell.col), (std::vector<int>{2}));
    }
    EXPECT_TRUE(puzzle.undoStack().empty());
}

TEST_F(PuzzleMoves, AHintRemovesEveryRecordOfItsCell)
{
    Move([&] { puzzle.SetPlacedNumber(0, 2, 4); });  // group 1: another cell
    Move([&] { puzzle.SetPlacedNumber(0, 1, 9); });  // group 2: only the hinted cell
    Move([&] {                                       // group 3: both
        puzzle.ToggleNote(0, 1, 5);
        puzzle.ToggleNote(0, 3, 6);
    });
    // Group 1 is untouched, group 2 becomes empty and is removed, and group 3 keeps only the note
    // on (0, 3). That leaves 2 of the 3 groups.
    puzzle.ShowHint(0, 1);
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Hint);
    EXPECT_EQ(puzzle.GetNumber(0, 1), puzzle.GetCorrectNumber(0, 1));
    EXPECT_TRUE(puzzle.GetNotes(0, 1).empty());
    ASSERT_EQ(puzzle.undoStack().size(), 2u);

    EXPECT_EQ(Undo(), (Cells{{0, 3}}));
    EXPECT_EQ(Undo(), (Cells{{0, 2}}));
    // Both remaining groups are used up, and the hint itself left no record, so the cell stays a
    // Hint.
    Cells changed;
    EXPECT_FALSE(puzzle.UndoLastMove(changed));
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Hint);
}

TEST_F(PuzzleMoves, AHintInsideAnOpenGroupDropsItsRecordsAndTheEmptyGroup)
{
    Move([&] { puzzle.ToggleNote(0, 1, 5); });
    // The hint empties the earlier group, which is removed, and adds nothing to the open one,
    // which EndUndo then drops.
    puzzle.BeginUndo();
    puzzle.ShowHint(0, 1);
    puzzle.EndUndo();
    EXPECT_TRUE(puzzle.undoStack().empty());
}

TEST_F(PuzzleMoves, CheckBoardCountsShownNumbersAndNeedsEveryCellCorrect)
{
    std::vector<int> counts;
    // The counts are filled in even when the board is not solved. Index n - 1 holds how often
    // number n is shown.
    EXPECT_FALSE(puzzle.CheckBoard(counts));
    std::vector<int> givens(9, 0);
    for (int i = 0; i < 9; ++i) {
        ++givens[static_cast<std::size_t>(puzzle.GetCorrectNumber(i, i) - 1)];
    }
    EXPECT_EQ(counts, givens);  // only the diagonal givens show

    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // The loop also visits the givens, where placing is refused and the given number
            // stays.
            puzzle.SetPlacedNumber(r, c, puzzle.GetCorrectNumber(r, c));
        }
    }
    EXPECT_TRUE(puzzle.CheckBoard(counts));
    EXPECT_EQ(counts, (std::vector<int>(9, 9)));

    const int correct = puzzle.GetCorrectNumber(0, 1);
    const int wrong = WrongNumber(0, 1);
    puzzle.SetPlacedNumber(0, 1, wrong);
    EXPECT_FALSE(puzzle.CheckBoard(counts));
    // With 2 replaced by 3, the count of 3 goes from 9 to 10 and that of 2 from 9 to 8. What
    // counts is the number shown, not the correct one.
    EXPECT_EQ(counts[static_cast<std::size_t>(wrong - 1)], 10);
    EXPECT_EQ(counts[static_cast<std::size_t>(correct - 1)], 8);

    // Placing -1 blanks the cell, so the missing 2 is still counted 8 times and the board remains
    // unsolved.
    puzzle.SetPlacedNumber(0, 1, -1);
    EXPECT_FALSE(puzzle.CheckBoard(counts));
    EXPECT_EQ(counts[static_cast<std::size_t>(correct - 1)], 8);
}

TEST_F(PuzzleMoves, ABoardFilledByHintsIsSolved)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Hints are asked for on the givens too, and the board must still count as solved.
            puzzle.ShowHint(r, c);
        }
    }
    std::vector<int> counts;
    EXPECT_TRUE(puzzle.CheckBoard(counts));
    EXPECT_EQ(counts, (std::vector<int>(9, 9)));
}

TEST_F(PuzzleMoves, UndoRecordsNothingEvenWithAGroupLeftOpen)
{
    Move([&] { puzzle.SetPlacedNumber(0, 1, 3); });
    Move([&] { puzzle.SetPlacedNumber(0, 2, 3); });
    puzzle.BeginUndo();  // a caller's mistake: undo with a group open
    Cells changed;
    EXPECT_TRUE(puzzle.UndoLastMove(changed));  // takes back the open, empty group
    EXPECT_TRUE(puzzle.UndoLastMove(changed));
    puzzle.EndUndo();
    // The second undo took back the move on (0, 2). EndUndo then finds no open group and must not
    // add one, so only the move on (0, 1) is left.
    ASSERT_EQ(puzzle.undoStack().size(), 1u);
    EXPECT_EQ(puzzle.undoStack()[0], (std::vector<UndoItem>{{Action::NumberChanged, 0, 1, -1}}));
    EXPECT_EQ(puzzle.GetNumber(0, 2), -1);
}

TEST_F(PuzzleMoves, CallerErrorsAreLoggedAndChangeNothing)
{
    CapturingLogSink log;
    Move([&] {
        EXPECT_FALSE(puzzle.SetPlacedNumber(9, 0, 1));
        EXPECT_FALSE(puzzle.SetPlacedNumber(0, -1, 1));
        // 0 and 10 are refused as numbers. -1 is valid for SetPlacedNumber, where it clears a
        // cell, but not for a note.
        EXPECT_FALSE(puzzle.SetPlacedNumber(0, 1, 0));
        EXPECT_FALSE(puzzle.SetPlacedNumber(0, 1, 10));
        EXPECT_FALSE(puzzle.ToggleNote(0, 1, -1));
        EXPECT_FALSE(puzzle.ToggleNote(0, 9, 1));
        EXPECT_FALSE(puzzle.RemoveNote(-1, 0, 1));
        puzzle.RemoveNumbers(0, 9);
        puzzle.ShowHint(9, 9);
    });
    // Reading outside the board is logged as well, but still returns a neutral value: Blank, -1 or
    // an empty list.
    EXPECT_EQ(puzzle.GetCellType(9, 9), CellType::Blank);
    EXPECT_EQ(puzzle.GetCorrectNumber(-1, 0), -1);
    EXPECT_TRUE(puzzle.GetNotes(0, 99).empty());
    EXPECT_TRUE(puzzle.undoStack().empty());
    // Nine refused calls inside the move and three reads outside the board make 12, one error for
    // each.
    EXPECT_EQ(log.Count(LogLevel::Error), 12u) << log.Text();
    EXPECT_TRUE(
        log.Contains("[PuzzleData] SetPlacedNumber(int row, int col, int number) : The cell (9, 0) is outside"));
    EXPECT_TRUE(log.Contains("The number 10 is not a board number (1 to 9)"));
    EXPECT_EQ(puzzle.GetNumber(0, 1), -1);
}

}  // namespace
