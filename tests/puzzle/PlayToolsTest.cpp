// The player's tools beyond the plain moves: number-first taps, redo, filled notes, marks
// and rewinding to before the first mistake.

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PuzzleTexts.h"
#include "core/CapturingLogSink.h"
#include "core/JsonNode.h"
#include "core/Utilities.h"
#include "puzzle/FillNotes.h"
#include "puzzle/LockedNumberMove.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/RewindToMistake.h"

using namespace core;
using namespace puzzle;

namespace {

using Cells = std::vector<CellCoord>;

std::string Json(const PuzzleData& puzzle)
{
    return Utilities::ConvertToJsonString(puzzle.Save(), false);
}

PuzzleData Reload(const PuzzleData& puzzle)
{
    Result<PuzzleData> loaded = PuzzleData::FromSave(JsonNode::Parse(Json(puzzle)));
    EXPECT_TRUE(loaded) << loaded.Error();
    return loaded ? std::move(loaded.Value()) : puzzle;
}

// The board as the player sees it, notes as sets: what undo and redo must bring back.
std::string Board(const PuzzleData& puzzle)
{
    std::string text;
    for (int r = 0; r < puzzle.boardSize(); ++r) {
        for (int c = 0; c < puzzle.boardSize(); ++c) {
            std::vector<int> notes = puzzle.GetNotes(r, c);
            std::sort(notes.begin(), notes.end());
            text += std::to_string(puzzle.GetNumber(r, c)) + "/";
            for (int n : notes) text += std::to_string(n);
            text += " ";
        }
        text += "\n";
    }
    return text;
}

// A 9 x 9 puzzle whose givens are the diagonal; (0, 1) is hidden with correct number 2.
class PlayTools : public testing::Test {
public:
    PuzzleData puzzle = PuzzleTexts::Load(PuzzleTexts::Standard());

    int Wrong(int row, int col) const { return puzzle.GetCorrectNumber(row, col) % 9 + 1; }
    int Right(int row, int col) const { return puzzle.GetCorrectNumber(row, col); }

    template <typename Moves>
    void Move(Moves moves)
    {
        puzzle.BeginUndo();
        moves();
        puzzle.EndUndo();
    }
    void Place(int row, int col, int number)
    {
        Move([&] { puzzle.SetPlacedNumber(row, col, number); });
    }
    void Note(int row, int col, int number)
    {
        Move([&] { puzzle.ToggleNote(row, col, number); });
    }
    bool Undo()
    {
        Cells changed;
        return puzzle.UndoLastMove(changed);
    }
    bool Redo()
    {
        Cells changed;
        return puzzle.RedoLastUndo(changed);
    }
};

TEST_F(PlayTools, ALockedNumberPlacesRemovesOrNotesByWhatTheCellHolds)
{
    puzzle.SetPlacedNumber(0, 1, 2);         // right
    puzzle.SetPlacedNumber(0, 2, Wrong(0, 2));  // wrong
    puzzle.ToggleNote(0, 3, 4);
    puzzle.ShowHint(0, 4);
    struct Case {
        int row, col, number;
        bool notesOn;
        LockedNumberMove expected;
    };
    const int given = puzzle.GetNumber(0, 0);
    const Case cases[] = {
        {0, 0, given, false, LockedNumberMove::None},  // a given, even of the locked number
        {0, 0, given, true, LockedNumberMove::None},
        {0, 4, Right(0, 4), false, LockedNumberMove::None},  // a hint
        {0, 1, 2, false, LockedNumberMove::Remove},
        {0, 1, 2, true, LockedNumberMove::Remove},
        {0, 2, Wrong(0, 2), false, LockedNumberMove::Remove},  // a wrong number goes the same way
        {0, 1, 5, false, LockedNumberMove::Place},             // another number is replaced
        {0, 3, 4, false, LockedNumberMove::Place},             // notes give way to the number
        {0, 3, 4, true, LockedNumberMove::ToggleNote},
        {0, 5, 7, false, LockedNumberMove::Place},
        {0, 5, 7, true, LockedNumberMove::ToggleNote},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LockedNumberMoveFor(puzzle, c.row, c.col, c.number, c.notesOn), c.expected)
            << "cell " << c.row << "," << c.col << " number " << c.number << " notes " << c.notesOn;
    }
}

TEST_F(PlayTools, RedoMakesEachUndoneMoveAgainInOrderAndAGroupAsOne)
{
    Note(0, 2, 2);
    Note(1, 0, 2);
    Note(0, 1, 7);
    // One move over three cells: the number and the notes it cleared from its peers.
    Move([&] {
        puzzle.SetPlacedNumber(0, 1, 2);
        puzzle.RemoveNote(0, 2, 2);
        puzzle.RemoveNote(1, 0, 2);
    });
    Place(3, 4, Wrong(3, 4));
    std::vector<std::string> boards{Board(puzzle)};
    const auto undoStack = puzzle.undoStack();
    while (Undo()) {
        boards.push_back(Board(puzzle));
    }
    EXPECT_EQ(puzzle.redoStack().size(), 5u);
    for (auto it = boards.rbegin() + 1; it != boards.rend(); ++it) {
        ASSERT_TRUE(Redo());
        EXPECT_EQ(Board(puzzle), *it);
    }
    EXPECT_FALSE(Redo());
    EXPECT_EQ(puzzle.undoStack(), undoStack);

    // Undo after a redo takes the grouped move back in one step, as the first time.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Board(puzzle), boards[2]);
    EXPECT_TRUE(puzzle.GetNotes(0, 2) == std::vector<int>{2});
}

TEST_F(PlayTools, ANewMoveOrAHintClearsRedoAndAMoveThatChangedNothingDoesNot)
{
    Place(0, 1, 2);
    Place(0, 2, 5);
    ASSERT_TRUE(Undo());
    Place(0, 0, 9);  // a given: no change, an empty group
    EXPECT_EQ(puzzle.redoStack().size(), 1u);
    Note(4, 5, 1);
    EXPECT_TRUE(puzzle.redoStack().empty());
    EXPECT_FALSE(Redo());

    ASSERT_TRUE(Undo());
    ASSERT_EQ(puzzle.redoStack().size(), 1u);
    puzzle.ShowHint(0, 2);
    EXPECT_TRUE(puzzle.redoStack().empty());
}

// The notes FillNotes writes, against a count that looks at every cell of the board.
TEST_F(PlayTools, FillNotesWritesExactlyTheNumbersNoPeerShowsAsOneUndoStep)
{
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        puzzle = PuzzleTexts::Load(PuzzleTexts::Standard());
        for (int k = 0; k < 25; ++k) {
            const int r = static_cast<int>(random() % 9), c = static_cast<int>(random() % 9);
            const int n = static_cast<int>(random() % 9) + 1;
            if (random() % 3 == 0) {
                Note(r, c, n);
            } else {
                Place(r, c, random() % 4 == 0 ? n : Right(r, c));
            }
        }
        const std::string before = Board(puzzle);
        const std::size_t depth = puzzle.undoStack().size();
        FillNotes(puzzle);
        ASSERT_EQ(puzzle.undoStack().size(), depth + 1);
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                std::vector<int> expected;
                for (int n = 1; n <= 9 && puzzle.GetNumber(r, c) == -1; ++n) {
                    bool seen = false;
                    for (int r2 = 0; r2 < 9; ++r2) {
                        for (int c2 = 0; c2 < 9; ++c2) {
                            const bool peer = (r2 == r || c2 == c || (r2 / 3 == r / 3 && c2 / 3 == c / 3)) &&
                                              !(r2 == r && c2 == c);
                            seen = seen || (peer && puzzle.GetNumber(r2, c2) == n);
                        }
                    }
                    if (!seen) expected.push_back(n);
                }
                std::vector<int> notes = puzzle.GetNotes(r, c);
                std::sort(notes.begin(), notes.end());
                ASSERT_EQ(notes, expected) << "round " << round << " cell " << r << "," << c;
            }
        }
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Board(puzzle), before);
    }
}

TEST_F(PlayTools, FillNotesOnAFullNotedBoardIsNoMove)
{
    FillNotes(puzzle);
    const std::size_t depth = puzzle.undoStack().size();
    EXPECT_FALSE(FillNotes(puzzle));
    EXPECT_EQ(puzzle.undoStack().size(), depth);
}

// Each case plays its moves from the fresh puzzle; `expected` is the depth rewinding goes
// back to (none: it changes nothing).
TEST_F(PlayTools, RewindingFindsTheFirstMoveThatWasAMistake)
{
    struct Case {
        const char* name;
        std::function<void(PlayTools&)> play;
        std::optional<int> expected;
    };
    const std::vector<Case> cases = {
        {"no moves", [](PlayTools&) {}, std::nullopt},
        {"only right numbers and notes",
         [](PlayTools& t) {
             t.Place(0, 1, 2);
             t.Note(0, 2, 1);
             t.Note(0, 2, t.Right(0, 2));
             t.Move([&] { t.puzzle.RemoveNumbers(0, 2); });  // an erase is no mistake
         },
         std::nullopt},
        {"a wrong number",
         [](PlayTools& t) {
             t.Place(0, 1, 2);
             t.Place(0, 2, t.Wrong(0, 2));
             t.Place(0, 3, t.Right(0, 3));
         },
         1},
        {"a wrong number put right again still counts",
         [](PlayTools& t) {
             t.Place(0, 1, 2);
             t.Place(1, 2, t.Right(1, 2));
             t.Place(0, 2, t.Wrong(0, 2));
             t.Place(0, 2, t.Right(0, 2));
         },
         2},
        {"the right note taken out while others stay",
         [](PlayTools& t) {
             t.Note(0, 2, t.Right(0, 2));
             t.Note(0, 2, t.Wrong(0, 2));
             t.Note(0, 2, t.Right(0, 2));
             t.Place(0, 1, t.Wrong(0, 1));
         },
         2},
        {"a note never holding the answer is no mistake",
         [](PlayTools& t) {
             t.Note(0, 2, t.Wrong(0, 2));
             t.Place(0, 1, 2);
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        puzzle = PuzzleTexts::Load(PuzzleTexts::Standard());
        c.play(*this);
        const std::string played = Board(puzzle);
        const std::size_t moves = puzzle.undoStack().size();
        EXPECT_EQ(DepthBeforeFirstMistake(puzzle), c.expected) << c.name;
        Cells changed;
        EXPECT_EQ(RewindToBeforeFirstMistake(puzzle, changed), c.expected.has_value()) << c.name;
        if (!c.expected) {
            EXPECT_EQ(Board(puzzle), played) << c.name;
            continue;
        }
        EXPECT_EQ(puzzle.undoStack().size(), static_cast<std::size_t>(*c.expected)) << c.name;
        EXPECT_FALSE(changed.empty()) << c.name;
        while (Redo()) {
        }
        EXPECT_EQ(Board(puzzle), played) << c.name;
        EXPECT_EQ(puzzle.undoStack().size(), moves) << c.name;
    }
}

TEST_F(PlayTools, BackToMarkUndoesToTheNewestMarkAndRedoGoesForwardAgain)
{
    Place(0, 1, 2);
    EXPECT_TRUE(puzzle.AddMark());
    EXPECT_FALSE(puzzle.AddMark());  // the same position once
    const std::string marked = Board(puzzle);
    Place(0, 2, 5);
    Place(0, 3, 5);
    EXPECT_TRUE(puzzle.AddMark());
    Place(0, 5, 1);
    const std::string played = Board(puzzle);
    EXPECT_EQ(puzzle.marks(), (std::vector<int>{1, 3}));

    Cells changed;
    ASSERT_TRUE(puzzle.BackToMark(changed));
    EXPECT_EQ(changed, (Cells{{0, 5}}));
    ASSERT_TRUE(puzzle.BackToMark(changed));
    EXPECT_EQ(Board(puzzle), marked);
    EXPECT_EQ(changed, (Cells{{0, 3}, {0, 2}}));
    EXPECT_TRUE(puzzle.marks().empty());
    EXPECT_FALSE(puzzle.BackToMark(changed));
    while (Redo()) {
    }
    EXPECT_EQ(Board(puzzle), played);
}

TEST_F(PlayTools, MarksPastANewMoveGoAndAMarkAheadIsReachedByRedo)
{
    Place(0, 1, 2);
    Place(0, 2, 5);
    puzzle.AddMark();  // depth 2
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    Cells changed;
    ASSERT_TRUE(puzzle.BackToMark(changed));  // ahead: redone
    EXPECT_EQ(puzzle.undoStack().size(), 2u);

    puzzle.AddMark();
    ASSERT_TRUE(Undo());
    Place(4, 5, 1);  // cuts the history the mark was in
    EXPECT_TRUE(puzzle.marks().empty());
}

// Found by the save fuzzer: a mark made while a move's group was open named a depth that
// vanished with the empty group, and the save then dropped it.
TEST_F(PlayTools, AMarkMadeWhileAMoveIsOpenNamesThePositionBeforeIt)
{
    Place(0, 1, 2);
    puzzle.BeginUndo();
    EXPECT_TRUE(puzzle.AddMark());
    puzzle.EndUndo();  // nothing changed: the group goes
    EXPECT_EQ(puzzle.marks(), (std::vector<int>{1}));
    EXPECT_EQ(Reload(puzzle).marks(), puzzle.marks());
}

TEST_F(PlayTools, AHintThatEmptiesAMoveMovesTheLaterMarksDown)
{
    Place(0, 1, 2);
    Place(0, 2, 5);
    puzzle.AddMark();
    Place(0, 3, 5);
    puzzle.AddMark();
    puzzle.ShowHint(0, 1);  // the first move had only that cell
    EXPECT_EQ(puzzle.marks(), (std::vector<int>{1, 2}));
}

// The save holds the redo list and the marks; a restart (or a kill after the last save)
// brings both back, and undo, redo and back to mark carry on as before.
TEST_F(PlayTools, RedoAndMarksSurviveTheSaveRecord)
{
    Note(1, 0, 3);
    Move([&] {
        puzzle.SetPlacedNumber(1, 0, Wrong(1, 0));
        puzzle.ToggleNote(2, 0, 5);
    });
    puzzle.AddMark();
    Place(0, 1, 2);
    Place(0, 2, 4);
    ASSERT_TRUE(Undo());
    PuzzleData loaded = Reload(puzzle);
    EXPECT_EQ(Json(loaded), Json(puzzle));
    EXPECT_EQ(loaded.redoStack(), puzzle.redoStack());
    EXPECT_EQ(loaded.marks(), (std::vector<int>{2}));

    Cells a, b;
    ASSERT_TRUE(loaded.RedoLastUndo(a));
    ASSERT_TRUE(puzzle.RedoLastUndo(b));
    EXPECT_EQ(Board(loaded), Board(puzzle));
    ASSERT_TRUE(loaded.BackToMark(a));
    ASSERT_TRUE(puzzle.BackToMark(b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(Board(loaded), Board(puzzle));
    EXPECT_EQ(Json(Reload(loaded)), Json(puzzle));
}

// A save written before redo and marks existed has neither key; one whose redo list or
// marks were damaged keeps its board and undo history and drops just those.
TEST_F(PlayTools, SavesWithoutOrWithDamagedRedoAndMarksStillLoad)
{
    Place(0, 1, 2);
    Place(0, 2, 4);
    ASSERT_TRUE(Undo());
    puzzle.AddMark();
    std::string json = Json(puzzle);
    ASSERT_NE(json.find("\"savedRedoStack\""), std::string::npos);

    const std::string older = json.substr(0, json.find(",\"savedRedoStack\"")) + "}";
    Result<PuzzleData> old = PuzzleData::FromSave(JsonNode::Parse(older));
    ASSERT_TRUE(old) << old.Error();
    EXPECT_TRUE(old->redoStack().empty());
    EXPECT_TRUE(old->marks().empty());
    EXPECT_EQ(old->undoStack(), puzzle.undoStack());

    const std::string damagedCells[] = {
        R"("savedRedoStack":[{"undo":[],"cells":[{"row":0,"col":0,"placedNumber":3,"notes":[]}]}])",  // a given
        R"("savedRedoStack":[{"undo":[],"cells":[{"row":0,"col":1,"placedNumber":12,"notes":[]}]}])",
        R"("savedRedoStack":[{"undo":[{"action":7,"row":0,"col":1,"number":1}],"cells":[]}])",
        R"("savedRedoStack":"x")",
    };
    for (const std::string& damaged : damagedCells) {
        const std::string record = json.substr(0, json.find("\"savedRedoStack\"")) + damaged + "}";
        CapturingLogSink log;
        Result<PuzzleData> loaded = PuzzleData::FromSave(JsonNode::Parse(record));
        ASSERT_TRUE(loaded) << loaded.Error();
        EXPECT_TRUE(loaded->redoStack().empty()) << damaged;
        EXPECT_EQ(loaded->undoStack(), puzzle.undoStack());
        EXPECT_TRUE(log.Contains("redo list is dropped")) << damaged;
    }
    CapturingLogSink log;
    const std::string farMark = json.substr(0, json.find("\"savedMarks\"")) + R"("savedMarks":[1,9]})";
    Result<PuzzleData> marked = PuzzleData::FromSave(JsonNode::Parse(farMark));
    ASSERT_TRUE(marked) << marked.Error();
    EXPECT_EQ(marked->marks(), (std::vector<int>{1}));
}

// An edited save may name a given in an undo item (it replays as nothing); the redo list of
// such a move leaves the given out, so it saves and loads back unchanged.
TEST_F(PlayTools, AnUndoItemNamingAGivenGivesARedoMoveThatStillSavesWhole)
{
    Place(0, 1, 2);
    std::string json = Json(puzzle);
    const std::string item = R"({"action":0,"row":0,"col":1,"number":-1})";
    const std::size_t at = json.find(item);
    ASSERT_NE(at, std::string::npos) << json;
    json.insert(at, R"({"action":1,"row":0,"col":0,"number":3},)");
    Result<PuzzleData> edited = PuzzleData::FromSave(JsonNode::Parse(json));
    ASSERT_TRUE(edited) << edited.Error();
    Cells changed;
    ASSERT_TRUE(edited->UndoLastMove(changed));
    ASSERT_EQ(edited->redoStack().size(), 1u);
    EXPECT_EQ(edited->redoStack()[0].cells.size(), 1u);
    EXPECT_EQ(Json(Reload(edited.Value())), Json(edited.Value()));
    ASSERT_TRUE(edited->RedoLastUndo(changed));
    EXPECT_EQ(edited->GetNumber(0, 1), 2);
    EXPECT_EQ(edited->GetCellType(0, 0), CellType::Clue);
}

}  // namespace
