/*
 * Turns the puzzle as the player has it into one StepHelp: the sentences to read and the cells to
 * mark. FindStepHelp tries its cases in a fixed order, and later cases rely on the earlier ones
 * having returned. Deductions run on a CandidateGrid, which counts digits from 0 and numbers cells
 * row by row, so PositionOf and RightNumbersOf convert board numbers on the way in, while CoordOf
 * and the + 1s convert back on the way out. A logical step goes through HelpFor, which fills the
 * whole explanation and then has AddStages add what the staged display needs.
 */
#include "board/StepHelp.h"

#include <algorithm>

#include "creator/CandidateGrid.h"
#include "creator/MistakeReason.h"
#include "creator/StepDescription.h"
#include "creator/StepFinder.h"
#include "creator/StepStages.h"
#include "puzzle/CellType.h"
#include "puzzle/PuzzleData.h"

namespace board {

using namespace creator;
using namespace puzzle;

namespace {

// Goes row by row, so with wrong numbers at row 0, column 5 and row 2, column 1 the first of them
// is reported until it is put right.
std::optional<CellCoord> FirstWrongCell(const PuzzleData& puzzle)
{
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            if (puzzle.GetCellType(row, col) == CellType::Incorrect) {
                return CellCoord{row, col};
            }
        }
    }
    return std::nullopt;
}

// A blank cell without notes has lost nothing, so an empty list is passed over before the search
// for the right number.
std::optional<CellCoord> FirstLostNote(const PuzzleData& puzzle)
{
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            const std::vector<int> notes = puzzle.GetNotes(row, col);
            if (puzzle.GetCellType(row, col) == CellType::Blank && !notes.empty() &&
                std::find(notes.begin(), notes.end(), puzzle.GetCorrectNumber(row, col)) == notes.end()) {
                return CellCoord{row, col};
            }
        }
    }
    return std::nullopt;
}

// Looks for blanks alone; an Incorrect cell counts as filled, so a full board is known to be
// solved only when FirstWrongCell has found nothing before.
bool IsComplete(const PuzzleData& puzzle)
{
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            if (puzzle.GetCellType(row, col) == CellType::Blank) {
                return false;
            }
        }
    }
    return true;
}

// Board numbers 1 ... size become the rater's digits 0 ... size - 1, so the rater's words
// name the numbers the player sees without a relabelling shift.
CandidateGrid PositionOf(const PuzzleData& puzzle)
{
    const int size = puzzle.boardSize();
    // -1 stands for a cell without a number, since 0 is already a digit (board number 1).
    std::vector<std::vector<int>> numbers(static_cast<std::size_t>(size), std::vector<int>(size, -1));
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            if (puzzle.GetCellType(row, col) != CellType::Blank) {
                numbers[row][col] = puzzle.GetNumber(row, col) - 1;
            }
        }
    }
    CandidateGrid grid(puzzle.boxRows(), puzzle.boxCols(), numbers);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const std::vector<int> notes = puzzle.GetNotes(row, col);
            const int solution = puzzle.GetCorrectNumber(row, col);
            // Notes without the solution, an empty list included, leave the cell's candidates as
            // the grid has them. Otherwise every digit missing from the notes goes: on a 4x4
            // board, notes 1 and 3 with solution 3 eliminate digits 1 and 3, the numbers 2 and 4.
            if (!grid.IsEmpty(row * size + col) || std::find(notes.begin(), notes.end(), solution) == notes.end()) {
                continue;
            }
            for (int digit = 0; digit < size; ++digit) {
                if (std::find(notes.begin(), notes.end(), digit + 1) == notes.end()) {
                    grid.Eliminate(row * size + col, digit);
                }
            }
        }
    }
    return grid;
}

// Undoes row * size + col: with size 9, cell 40 is row 4, column 4.
CellCoord CoordOf(int cell, int size)
{
    return {cell / size, cell % size};
}

// The givens and the right numbers only, so a chain rests on nothing else the player got
// wrong; board numbers become digits as in PositionOf.
CandidateGrid RightNumbersOf(const PuzzleData& puzzle)
{
    const int size = puzzle.boardSize();
    std::vector<std::vector<int>> numbers(static_cast<std::size_t>(size), std::vector<int>(size, -1));
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const CellType type = puzzle.GetCellType(row, col);
            // A wrong number stays -1 like a blank, so the cell being explained is empty in this
            // grid.
            if (type != CellType::Blank && type != CellType::Incorrect) {
                numbers[row][col] = puzzle.GetNumber(row, col) - 1;
            }
        }
    }
    return CandidateGrid(puzzle.boxRows(), puzzle.boxCols(), numbers);
}

// The cells to mark depend on how the chain ends: one cell, the two cells that clash, or every
// cell of the house where a number has no place. NoPlace leaves the switch by its break and is
// handled after it.
void AddContradictionCells(const MistakeReason& reason, const CandidateGrid& grid, StepHelp& help)
{
    using Contradiction = MistakeReason::Contradiction;
    const int size = grid.Size();
    switch (reason.contradiction) {
    case Contradiction::EmptyCell:
        help.houseCells.push_back(CoordOf(reason.cell, size));
        return;
    case Contradiction::SameNumber:
        help.houseCells.push_back(CoordOf(reason.cell, size));
        help.houseCells.push_back(CoordOf(reason.otherCell, size));
        return;
    case Contradiction::NoPlace:
        break;
    }
    for (const uint8_t cell : grid.HouseCells(grid.HouseIndex(reason.house))) {
        help.houseCells.push_back(CoordOf(cell, size));
    }
}

// The plain sentence and the marked cell are set first, so each early return still gives a
// complete help; a reason that is found adds its own sentence, the chain and the cells of the
// contradiction.
StepHelp WrongNumberHelp(const PuzzleData& puzzle, CellCoord wrong)
{
    StepHelp help;
    help.kind = StepHelp::Kind::WrongNumber;
    const int number = puzzle.GetNumber(wrong.row, wrong.col);
    help.sentence = "Wrong number: the " + std::to_string(number) + " in row " + std::to_string(wrong.row + 1) +
                    ", column " + std::to_string(wrong.col + 1) + " does not belong there.";
    help.pattern = {wrong};
    help.targets = {wrong};
    // The grid takes boards up to MaxSize, so a larger one keeps the plain sentence.
    if (puzzle.boardSize() > CandidateGrid::MaxSize) {
        return help;
    }
    const CandidateGrid grid = RightNumbersOf(puzzle);
    const int size = puzzle.boardSize();
    const std::optional<MistakeReason> reason = FindMistakeReason(grid, wrong.row * size + wrong.col, number - 1);
    if (!reason) {
        help.sentence += " It is not the puzzle's number, though no short chain of forced numbers shows why.";
        return help;
    }
    help.sentence += " " + DescribeMistakeReason(*reason, size);
    for (const MistakeReason::Step& step : reason->chain) help.chain.push_back(CoordOf(step.cell, size));
    AddContradictionCells(*reason, grid, help);
    return help;
}

// Keeps the order of first arrival. Houses can overlap: a row and a box that cross on a 9x9 board
// share 3 cells, so together they give 15 cells, not 18.
void AddOnce(std::vector<CellCoord>& cells, CellCoord cell)
{
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) {
        cells.push_back(cell);
    }
}

// Digits are board numbers less one here (see PositionOf).
void AddStages(const LogicStep& step, const CandidateGrid& grid, StepHelp& help)
{
    const int size = grid.Size();
    help.whereSentence = DescribeWhereToLook(step, grid);
    for (const uint8_t cell : grid.HouseCells(grid.HouseIndex(HouseToLook(step, grid))))
        help.lookCells.push_back(CoordOf(cell, size));
    const std::vector<int> colours = PatternColours(step, grid);
    // The colours run parallel to step.pattern, so the index belongs to that list and not to
    // help.pattern, where repeated cells have been dropped.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (colours[i] == 1) help.patternAlt.push_back(CoordOf(step.pattern[i], size));
    }
    if (PatternIsChain(step)) {
        // Pushed without AddOnce, because the place in this list is the number shown: a cell the
        // chain comes back to keeps both places.
        for (const int cell : step.pattern) help.chain.push_back(CoordOf(cell, size));
    }
    for (const CellDigit& placement : step.placements)
        help.changes.placements.push_back({CoordOf(placement.cell, size), placement.digit + 1});
    for (const CellDigit& elimination : step.eliminations) {
        help.changes.eliminations.push_back({CoordOf(elimination.cell, size), elimination.digit + 1});
        // The cell's candidates before the step, with the numbers about to go still among them.
        // Eliminating 3 and 7 from one cell gives two entries in eliminations but a single one
        // here.
        puzzle::StepChanges::Notes notes{CoordOf(elimination.cell, size), {}};
        for (int digit = 0; digit < size; ++digit) {
            if (grid.HasCandidate(elimination.cell, digit)) notes.numbers.push_back(digit + 1);
        }
        const bool listed = std::any_of(help.changes.startingNotes.begin(), help.changes.startingNotes.end(),
                                        [&](const puzzle::StepChanges::Notes& n) { return n.cell == notes.cell; });
        if (!listed) help.changes.startingNotes.push_back(std::move(notes));
    }
}

// Pattern, houses and targets go through AddOnce, so a cell losing two candidates is one target,
// while AddStages keeps both eliminations in help.changes.
StepHelp HelpFor(const LogicStep& step, const CandidateGrid& grid)
{
    const int size = grid.Size();
    StepHelp help;
    help.kind = StepHelp::Kind::Step;
    help.technique = step.technique;
    help.sentence = DescribeStep(step, size);
    for (const int cell : step.pattern) AddOnce(help.pattern, CoordOf(cell, size));
    for (const House& house : step.houses) {
        for (const uint8_t cell : grid.HouseCells(grid.HouseIndex(house)))
            AddOnce(help.houseCells, CoordOf(cell, size));
    }
    for (const CellDigit& placement : step.placements) AddOnce(help.targets, CoordOf(placement.cell, size));
    for (const CellDigit& elimination : step.eliminations) AddOnce(help.targets, CoordOf(elimination.cell, size));
    AddStages(step, grid, help);
    return help;
}

}  // namespace

std::optional<StepHelp> FindStepHelp(const PuzzleData& puzzle)
{
    // Must come before the completeness check, or a full board with a wrong number would get no
    // help.
    if (const std::optional<CellCoord> wrong = FirstWrongCell(puzzle)) {
        return WrongNumberHelp(puzzle, *wrong);
    }
    if (IsComplete(puzzle)) {
        return std::nullopt;
    }
    // Reads the puzzle's own notes and needs no grid, so it can come before the size limit and
    // also answers on larger boards.
    if (const std::optional<CellCoord> lost = FirstLostNote(puzzle)) {
        StepHelp help;
        help.kind = StepHelp::Kind::LostNote;
        help.sentence = "The notes of row " + std::to_string(lost->row + 1) + ", column " +
                        std::to_string(lost->col + 1) + " have lost its number.";
        help.pattern = {*lost};
        help.targets = {*lost};
        return help;
    }
    // The rater's candidate masks hold at most 16 digits; a save may hold a larger board.
    if (puzzle.boardSize() > CandidateGrid::MaxSize) {
        // The kind keeps its default, NoStep, so the caller gets a sentence with no cells to mark.
        StepHelp none;
        none.sentence = "Steps are not explained on boards this large; a hint can fill the selected cell.";
        return none;
    }
    // By now no cell is Incorrect and at least one is blank, which PositionOf relies on: it copies
    // every filled cell without looking at whether the number is right.
    const CandidateGrid grid = PositionOf(puzzle);
    if (const std::optional<LogicStep> step = StepFinder::FindNextStep(grid)) {
        return HelpFor(*step, grid);
    }
    StepHelp none;
    none.sentence = "No simple step is left to find here; a hint can fill the selected cell.";
    return none;
}

}  // namespace board
