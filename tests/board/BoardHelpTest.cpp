#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardGame.h"
#include "BoardScene.h"
#include "board/NumberButton.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/GameManager.h"

using namespace board;
using namespace puzzle;

// The help the board gives beside its fixed behaviour: the selection ring, emphasised notes,
// the counts under the number buttons, the mark on a wrong number and on the cells it
// clashes with. The background states are the board's own and are tested with the layout.
namespace {

using boardtest::Game;
using boardtest::PuzzleText;
using boardtest::SolutionNumber;

bool Shown(const engine::Image* part)
{
    return part != nullptr && part->Owner().ActiveInHierarchy();
}

std::vector<CellCoord> CellsWhere(Game& g, bool (*mark)(const PuzzleBoardCell&))
{
    std::vector<CellCoord> cells;
    const int n = g.puzzle().boardSize();
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            if (mark(g.scene.CellAt(row, col))) {
                cells.push_back({row, col});
            }
        }
    }
    return cells;
}

std::vector<CellCoord> Cells(std::vector<CellCoord> cells)
{
    return cells;
}

bool HasRing(const PuzzleBoardCell& cell)
{
    return Shown(cell.GetViews().selectionRing);
}

bool HasClashMark(const PuzzleBoardCell& cell)
{
    return Shown(cell.GetViews().clashTint) && Shown(cell.GetViews().clashDot);
}

bool HasWrongMark(const PuzzleBoardCell& cell)
{
    return Shown(cell.GetViews().wrongMark);
}

// The label of note n in a cell, or nullptr.
const engine::Text* NoteLabel(const PuzzleBoardCell& cell, int note)
{
    const engine::SceneObject* slot = cell.NoteTextObjs()[static_cast<std::size_t>(note - 1)];
    return slot->ChildCount() == 1 ? slot->Child(0)->GetComponent<engine::Text>() : nullptr;
}

bool DiscShown(const PuzzleBoardCell& cell, int note)
{
    const auto* disc = cell.NoteTextObjs()[static_cast<std::size_t>(note - 1)]->GetComponent<engine::Image>();
    return disc != nullptr && disc->Enabled();
}

std::vector<std::string> RemainingCounts(Game& g)
{
    std::vector<std::string> counts;
    for (NumberButton* button : g.board().NumberButtons()) {
        counts.push_back(button->RemainingText()->GetText());
    }
    return counts;
}

TEST(BoardHelp, TheSelectedCellAloneWearsTheRingOverItsHighlight)
{
    Game g({PuzzleText(3, 3, {{4, 4}, {4, 5}})});
    // Set-up selects (0, 0), a clue: its background is the same-number highlight, the ring
    // tells it from its twins.
    EXPECT_EQ(CellsWhere(g, HasRing), Cells({{0, 0}}));
    EXPECT_EQ(g.scene.Background(0, 0), g.scene.ItemColor("cell_highlighted"));
    EXPECT_EQ(g.scene.CellAt(0, 0).GetViews().selectionRing->OutlineColor(), g.scene.ItemColor("selection_ring"));

    g.scene.Select(4, 4);
    EXPECT_EQ(CellsWhere(g, HasRing), Cells({{4, 4}}));
    g.board().SetNumber(SolutionNumber(3, 3, 4, 4));
    EXPECT_EQ(CellsWhere(g, HasRing), Cells({{4, 4}}));
    EXPECT_EQ(g.scene.Background(4, 4), g.scene.ItemColor("cell_highlighted"));
    // Undo selects the cell it changed; a setting change selects (0, 0) again.
    g.scene.Select(8, 8);
    g.board().Undo();
    EXPECT_EQ(CellsWhere(g, HasRing), Cells({{4, 4}}));
    g.scene.game->SetGameSetting("numbers", false);
    EXPECT_EQ(CellsWhere(g, HasRing), Cells({{0, 0}}));
}

TEST(BoardHelp, NotesEqualToTheSelectedNumberAreEmphasisedInEveryCell)
{
    // Column 4 blank below the top row, so notes sit in several cells.
    std::vector<CellCoord> blanks;
    for (int row = 1; row < 9; ++row) blanks.push_back({row, 4});
    Game g({PuzzleText(3, 3, blanks)});
    const int seven = 7;
    for (int row : {2, 6}) {
        g.scene.Select(row, 4);
        g.board().ToggleNotes();
        g.board().SetNumber(seven);
        g.board().SetNumber(3);
        g.board().ToggleNotes();
    }
    const auto expectEmphasis = [&](int selectedNumber) {
        for (int row : {2, 6}) {
            const PuzzleBoardCell& cell = g.scene.CellAt(row, 4);
            for (int note : {seven, 3}) {
                SCOPED_TRACE("row " + std::to_string(row) + " note " + std::to_string(note));
                const bool emphasised = note == selectedNumber;
                ASSERT_NE(NoteLabel(cell, note), nullptr);
                EXPECT_EQ(NoteLabel(cell, note)->Bold(), emphasised);
                EXPECT_EQ(NoteLabel(cell, note)->GetColor(),
                          g.scene.ItemColor(emphasised ? "note_emphasis" : "note_text"));
                EXPECT_EQ(DiscShown(cell, note), emphasised);
            }
        }
    };
    // A clue showing 7 (row 0 holds 1 ... 9 left to right).
    g.scene.Select(0, seven - 1);
    expectEmphasis(seven);
    g.scene.Select(0, 2);
    expectEmphasis(3);
    // A blank selected cell emphasises nothing.
    g.scene.Select(4, 4);
    expectEmphasis(-1);

    // Removing an emphasised note leaves no disc behind; adding it back emphasises it again.
    g.scene.Select(0, seven - 1);
    g.scene.Select(2, 4);
    g.board().ToggleNotes();
    g.board().SetNumber(3);
    EXPECT_FALSE(DiscShown(g.scene.CellAt(2, 4), 3));
    g.scene.Select(0, 2);
    g.scene.Select(2, 4);
    g.board().SetNumber(3);
    g.scene.Select(0, 2);
    expectEmphasis(3);
    // A rebuild (theme or setting) starts from the new selection, (0, 0) showing 1.
    g.scene.game->SetGameSetting("notes", false);
    expectEmphasis(1);
}

TEST(BoardHelp, NumberButtonsCountWhatIsStillToPlaceWrongNumbersIncluded)
{
    // Two 5s and one 9 blank: 5 is the solution at (0, 4) and (1, 1); 9 at (0, 8).
    ASSERT_EQ(SolutionNumber(3, 3, 1, 1), 5);
    boardtest::SceneOptions keepButtons;
    keepButtons.numbers = false;
    Game g({PuzzleText(3, 3, {{0, 4}, {1, 1}, {0, 8}})}, keepButtons);
    std::vector<std::string> expected(9, "0 left");
    expected[4] = "2 left";
    expected[8] = "1 left";
    EXPECT_EQ(RemainingCounts(g), expected);

    g.scene.Select(0, 4);
    g.board().SetNumber(5);
    expected[4] = "1 left";
    EXPECT_EQ(RemainingCounts(g), expected);
    // A wrong 9 counts for 9, as the hide rule counts it.
    g.scene.Select(1, 1);
    g.board().SetNumber(9);
    expected[8] = "0 left";
    EXPECT_EQ(RemainingCounts(g), expected);
    g.board().Erase();
    expected[8] = "1 left";
    EXPECT_EQ(RemainingCounts(g), expected);
    g.board().Undo();
    expected[8] = "0 left";
    EXPECT_EQ(RemainingCounts(g), expected);
    // The count sits under the number inside the button.
    const engine::Rect button = g.board().NumberButtons()[4]->Transform().WindowRect();
    const engine::Rect number = g.board().NumberButtons()[4]->NumberText()->Transform().WindowRect();
    const engine::Rect count = g.board().NumberButtons()[4]->RemainingText()->Transform().WindowRect();
    EXPECT_GE(count.y, number.y + number.height / 2.0f);
    EXPECT_LE(count.y + count.height, button.y + button.height + 0.5f);
}

TEST(BoardHelp, WrongNumbersAndTheCellsTheyClashWithAreMarkedWhileMistakesShow)
{
    // Row 0 holds 1 ... 9; the 2s near (0, 0) are the clue (0, 1) in its row and box and
    // (3, 0) in its column; (1, 1) solves to 5 and the 2 of its row is (1, 7).
    struct Placement {
        CellCoord cell;
        int number;
    };
    struct Case {
        const char* name;
        std::vector<CellCoord> blanks;
        std::vector<Placement> placements;
        std::vector<CellCoord> wrong;
        std::vector<CellCoord> clashing;
    };
    const std::vector<Case> cases = {
        {"a wrong 2 and the 2s of its row, column and box", {{0, 0}}, {{{0, 0}, 2}}, {{0, 0}}, {{0, 1}, {3, 0}}},
        {"a blank peer has nothing to clash", {{0, 0}, {0, 1}}, {{{0, 0}, 2}}, {{0, 0}}, {{3, 0}}},
        {"a right number clashes too", {{0, 0}, {3, 0}}, {{{3, 0}, 2}, {{0, 0}, 2}}, {{0, 0}}, {{0, 1}, {3, 0}}},
        {"two wrong numbers seeing each other",
         {{0, 0}, {1, 1}},
         {{{0, 0}, 2}, {{1, 1}, 2}},
         {{0, 0}, {1, 1}},
         {{0, 0}, {0, 1}, {1, 1}, {1, 7}, {3, 0}}},
        {"a right number alone marks nothing", {{0, 0}}, {{{0, 0}, 1}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g({PuzzleText(3, 3, c.blanks)});
        for (const Placement& p : c.placements) {
            g.scene.Select(p.cell.row, p.cell.col);
            g.board().SetNumber(p.number);
        }
        EXPECT_EQ(CellsWhere(g, HasWrongMark), c.wrong);
        EXPECT_EQ(CellsWhere(g, HasClashMark), c.clashing);
        for (const CellCoord& cell : c.wrong) {
            EXPECT_EQ(g.scene.CellAt(cell.row, cell.col).GetViews().wrongMark->GetColor(),
                      g.scene.ItemColor("number_incorrect"));
        }
        // With mistakes hidden a wrong number looks like any other: no mark, no clash.
        g.scene.game->SetGameSetting("mistakes", false);
        EXPECT_TRUE(CellsWhere(g, HasWrongMark).empty());
        EXPECT_TRUE(CellsWhere(g, HasClashMark).empty());
        g.scene.game->SetGameSetting("mistakes", true);
        EXPECT_EQ(CellsWhere(g, HasClashMark), c.clashing);
        // Erasing the wrong numbers takes every mark away.
        for (const CellCoord& cell : c.wrong) {
            g.scene.Select(cell.row, cell.col);
            g.board().Erase();
        }
        EXPECT_TRUE(CellsWhere(g, HasWrongMark).empty());
        EXPECT_TRUE(CellsWhere(g, HasClashMark).empty());
    }
}

}  // namespace
