/*
 * Checks that a puzzle written by Save comes back from FromSave unchanged, and that a damaged
 * record is either read with a harmless default or refused with a logged error. PlayedPuzzle
 * builds one board with moves, notes, a hint and undo history; Json and Reload turn it into text
 * and back. The damage tests parse that text with nlohmann::json, change one or a few keys, dump
 * it and reload it, so they depend on which cells and undo groups PlayedPuzzle fills and in which
 * order.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PuzzleTexts.h"
#include "core/CapturingLogSink.h"
#include "core/JsonNode.h"
#include "core/Utilities.h"
#include "puzzle/PuzzleData.h"

using namespace core;
using namespace puzzle;

namespace {

// The compact form without line breaks, which lets tests compare records as plain strings.
std::string Json(const PuzzleData& puzzle)
{
    return Utilities::ConvertToJsonString(puzzle.Save(), false);
}

// Goes through real text and the project's own parser, so number formatting and parsing are part
// of each round trip.
Result<PuzzleData> Reload(const std::string& json)
{
    return PuzzleData::FromSave(JsonNode::Parse(json));
}

// A 9 x 9 puzzle (diagonal givens, shift 2) with a bit of everything: a correct and a wrong
// number, notes, a hint, several undo groups.
PuzzleData PlayedPuzzle()
{
    // The damage cases address this history by index: group 0 places a number at (0, 1), group 1
    // begins with the number at (0, 2), group 2 begins with a note at (3, 4). They also expect
    // notes 3 and 7 at (1, 0) and the hint at (2, 0). Reordering the moves, or adding one in
    // front, breaks their expected messages.
    PuzzleData puzzle = PuzzleTexts::Load(PuzzleTexts::Standard(), 2, "hard");
    puzzle.SetElapsedTime(1234.5678f);
    puzzle.BeginUndo();
    puzzle.SetPlacedNumber(0, 1, puzzle.GetCorrectNumber(0, 1));
    puzzle.EndUndo();
    puzzle.BeginUndo();
    // A board number that is sure to be wrong: one higher, with 9 wrapping to 1. Here the stored 2
    // with shift 2 gives the correct number (2 + 2) % 9 + 1 = 5, so 6 is placed.
    puzzle.SetPlacedNumber(0, 2, puzzle.GetCorrectNumber(0, 2) % 9 + 1);
    puzzle.ToggleNote(1, 0, 3);
    puzzle.ToggleNote(1, 0, 7);
    puzzle.EndUndo();
    puzzle.BeginUndo();
    puzzle.ToggleNote(3, 4, 1);
    puzzle.SetPlacedNumber(3, 4, 6);
    puzzle.EndUndo();
    // The correct number here is (6 + 2) % 9 + 1 = 9. The hint is shown outside the BeginUndo and
    // EndUndo pairs.
    puzzle.ShowHint(2, 0);
    puzzle.BeginUndo();
    puzzle.ToggleNote(5, 6, 2);
    puzzle.ToggleNote(5, 7, 2);
    // The same group adds this note and removes it again, so undoing it has to run through both
    // steps.
    puzzle.RemoveNote(5, 6, 2);
    puzzle.EndUndo();
    return puzzle;
}

TEST(PuzzleSaveRecord, RoundTripRestoresThePuzzleAndItsWholeHistory)
{
    // Not const, because the undo loop below takes this puzzle back along with the loaded one.
    PuzzleData saved = PlayedPuzzle();
    const std::string json = Json(saved);
    Result<PuzzleData> loaded = Reload(json);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(Json(loaded.Value()), json);  // same bytes, so saving twice changes nothing
    EXPECT_EQ(loaded->groupId(), "hard");
    EXPECT_EQ(loaded->shiftAmount(), 2);
    EXPECT_EQ(loaded->seed(), 42);
    // Floats near 1234 lie about 0.00012 apart and the comparison allows four such steps, so it
    // accepts 1234.5678 as well as 1234.568.
    EXPECT_FLOAT_EQ(loaded->elapsedTime(), 1234.568f);
    EXPECT_FALSE(loaded->logUndos());
    EXPECT_EQ(loaded->GetNotes(1, 0), (std::vector<int>{3, 7}));
    EXPECT_EQ(loaded->GetCellType(2, 0), CellType::Hint);

    // Both undo alike, step by step, as far as the saved one could.
    std::vector<CellCoord> savedCells, loadedCells;
    // Runs until the saved puzzle has nothing left to undo. A loaded history that is too short
    // fails the assertion inside the loop; one that is too long is caught by the check after it.
    while (saved.UndoLastMove(savedCells)) {
        ASSERT_TRUE(loaded->UndoLastMove(loadedCells));
        EXPECT_EQ(loadedCells, savedCells);
        // Compares the whole record after each step, which covers the rest of the history as well
        // as the cells.
        EXPECT_EQ(Json(loaded.Value()), Json(saved));
    }
    EXPECT_FALSE(loaded->UndoLastMove(loadedCells));
    // The records hold the stored fields; this also compares what the two boards report for each
    // cell after the last undo.
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(loaded->GetCellType(r, c), saved.GetCellType(r, c));
            EXPECT_EQ(loaded->GetNumber(r, c), saved.GetNumber(r, c));
        }
    }
}

TEST(PuzzleSaveRecord, ANewPuzzleWritesEveryFieldInOrder)
{
    const PuzzleData puzzle = PuzzleTexts::Load(PuzzleTexts::Standard(2, 2), 0, "easy");
    const std::string json = Json(puzzle);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means that
    // the text begins with this literal. The grids hold stored values from 0, with -1 for a cell
    // that is not given, while placed numbers are board numbers from 1.
    EXPECT_EQ(
        json.rfind(R"({"seed":42,"boxRows":2,"boxCols":2,"shiftAmount":0,"elapsedTime":0,)"
                   R"("defaultState":[[0,-1,-1,-1],[-1,3,-1,-1],[-1,-1,3,-1],[-1,-1,-1,2]],)"
                   R"("solvedState":[[0,1,2,3],[2,3,0,1],[1,2,3,0],[3,0,1,2]],"groupId":"easy",)"
                   R"("savedCells":[{"defaultState":0,"solvedState":0,"placedNumber":-1,"isHint":false,"notes":[]},)"
                   R"({"defaultState":-1,"solvedState":1,"placedNumber":-1,"isHint":false,"notes":[]},)",
                   0),
        0u)
        << json;
    // The expected ending is 23 characters long; change both together. A puzzle without moves
    // still writes its history, as an empty array.
    EXPECT_EQ(json.substr(json.size() - 23), R"(}],"savedUndoStack":[]})");

    // A given cell and a blank one write the same empty fields, so on a fresh 9 x 9 board the
    // search must find all 81 cells.
    const std::string nine = Json(PuzzleTexts::Load(PuzzleTexts::Standard()));
    std::size_t cells = 0;
    // Moving on by one character is enough to keep the search from finding the same match again.
    for (std::size_t pos = 0;
         (pos = nine.find(R"("placedNumber":-1,"isHint":false,"notes":[]})", pos)) != std::string::npos; ++pos) {
        ++cells;
    }
    EXPECT_EQ(cells, 81u);

    const Result<PuzzleData> loaded = Reload(json);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_TRUE(loaded->undoStack().empty());
}

using Mutation = std::function<void(nlohmann::json&)>;

// A reference into the record, so assigning to it damages the record itself. Cells lie row by row
// and the width is fixed at 9: (1, 2) is index 1 * 9 + 2 = 11.
nlohmann::json& Cell(nlohmann::json& record, int row, int col)
{
    return record["savedCells"][static_cast<std::size_t>(row * 9 + col)];
}

// Readers take what they need from the cells only, and a missing key reads as empty.
TEST(PuzzleSaveRecord, TheWholeGridCopiesAndAMissingHistoryAreNotNeeded)
{
    // Parsed with the library directly, so that single keys can be removed or given a wrong type.
    nlohmann::json record = nlohmann::json::parse(Json(PlayedPuzzle()));
    record.erase("defaultState");
    // The solution is also stored in each cell, so even a value of the wrong type here does no
    // harm.
    record["solvedState"] = "damaged";
    record.erase("savedUndoStack");
    const Result<PuzzleData> loaded = Reload(record.dump());
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_TRUE(loaded->undoStack().empty());
    EXPECT_EQ(loaded->GetNotes(1, 0), (std::vector<int>{3, 7}));
}

// A damaged clock must not cost the player the board: it restarts from zero.
TEST(PuzzleSaveRecord, ANegativeElapsedTimeReadsAsZero)
{
    nlohmann::json record = nlohmann::json::parse(Json(PlayedPuzzle()));
    record["elapsedTime"] = -50;
    CapturingLogSink log;
    const Result<PuzzleData> loaded = Reload(record.dump());
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded->elapsedTime(), 0.0f);
    EXPECT_EQ(loaded->GetNotes(1, 0), (std::vector<int>{3, 7}));
    // A warning and not an error, since the load succeeds.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// One way to spoil a good record, with the text its refusal must contain. The name becomes part of
// the test's name, so it has to be unique and made of letters, digits or underscores.
struct DamagedRecord {
    const char* name;
    // Changes the parsed record in place.
    Mutation damage;
    const char* message;  // part of the logged error
};

class DamagedRecords : public testing::TestWithParam<DamagedRecord> {};

TEST_P(DamagedRecords, AreRefusedWithALoggedError)
{
    nlohmann::json record = nlohmann::json::parse(Json(PlayedPuzzle()));
    // Proves that the record loads before the damage, so the refusal below can only come from the
    // damage.
    ASSERT_TRUE(Reload(record.dump()));
    GetParam().damage(record);
    // Created after the good load, so it holds only what the damaged one logs.
    CapturingLogSink log;
    const Result<PuzzleData> loaded = Reload(record.dump());
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.Error().find(GetParam().message), std::string::npos) << loaded.Error();
    // The reason must reach both the caller, through the result, and the log.
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().message)) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[PuzzleData] LoadSave : ")) << log.Text();
}

// A missing key reads as empty: without boxRows the shape is 0 x 3. The shape decides how many
// cells are expected, so boxRows 2 makes a 6 x 6 board with 36 cells against the 81 saved. Where a
// value is changed, it must differ from the good one: the given at (4, 4) is stored as 8, so 0
// contradicts it, and the hint 9 at (2, 0) becomes 9 % 9 + 1 = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecords,
    testing::Values(
        DamagedRecord{"NotAnObject", [](nlohmann::json& r) { r = nlohmann::json::array(); }, "not a JSON object"},
        DamagedRecord{"BoxRowsMissing", [](nlohmann::json& r) { r.erase("boxRows"); }, "box shape 0 x 3"},
        DamagedRecord{"BoxTooLarge", [](nlohmann::json& r) { r["boxCols"] = 6; }, "box shape 3 x 6 is outside 1..5"},
        DamagedRecord{"BoxNegative", [](nlohmann::json& r) { r["boxRows"] = -3; }, "box shape -3 x 3"},
        DamagedRecord{"BoxHuge", [](nlohmann::json& r) { r["boxRows"] = 1e30; }, "is outside 1..5"},
        DamagedRecord{"ShapeDisagreesWithCells", [](nlohmann::json& r) { r["boxRows"] = 2; },
                      "\"savedCells\" holds 81 cells, a 6 x 6 board has 36"},
        DamagedRecord{"CellMissing", [](nlohmann::json& r) { r["savedCells"].erase(80); }, "holds 80 cells"},
        DamagedRecord{"CellsMissing", [](nlohmann::json& r) { r.erase("savedCells"); }, "holds 0 cells"},
        DamagedRecord{"CellNotObject", [](nlohmann::json& r) { Cell(r, 0, 4) = 3; },
                      "cell 4 (row 0, column 4): it is not an object"},
        DamagedRecord{"NegativeSolution", [](nlohmann::json& r) { Cell(r, 1, 2)["solvedState"] = -1; },
                      "cell 11 (row 1, column 2): the solution value -1 is negative"},
        DamagedRecord{"GivenDiffersFromSolution", [](nlohmann::json& r) { Cell(r, 4, 4)["defaultState"] = 0; },
                      "the given 0 differs from the solution value"},
        DamagedRecord{"PlacedTooHigh", [](nlohmann::json& r) { Cell(r, 0, 1)["placedNumber"] = 10; },
                      "the placed number 10 is not a board number"},
        DamagedRecord{"PlacedZero", [](nlohmann::json& r) { Cell(r, 0, 1)["placedNumber"] = 0; },
                      "the placed number 0"},
        DamagedRecord{"NoteTooHigh", [](nlohmann::json& r) { Cell(r, 1, 0)["notes"].push_back(10); },
                      "the note 10 is not a board number"},
        DamagedRecord{"NoteTwice", [](nlohmann::json& r) { Cell(r, 1, 0)["notes"].push_back(3); },
                      "the note 3 is there twice"},
        DamagedRecord{"NotesNotArray", [](nlohmann::json& r) { Cell(r, 1, 0)["notes"] = 3; },
                      "\"notes\" is not an array"},
        DamagedRecord{"GivenWithNumber", [](nlohmann::json& r) { Cell(r, 3, 3)["placedNumber"] = 1; },
                      "a given cell holds a placed number, a hint or notes"},
        DamagedRecord{
            "WrongHint",
            [](nlohmann::json& r) { Cell(r, 2, 0)["placedNumber"] = Cell(r, 2, 0)["placedNumber"].get<int>() % 9 + 1; },
            "is not the cell's correct number"},
        DamagedRecord{"NegativeShift", [](nlohmann::json& r) { r["shiftAmount"] = -1; },
                      "the shift amount -1 is negative"},
        DamagedRecord{"HistoryNotArray", [](nlohmann::json& r) { r["savedUndoStack"] = "x"; },
                      "\"savedUndoStack\" is not an array"},
        DamagedRecord{"GroupNotArray", [](nlohmann::json& r) { r["savedUndoStack"][1] = 1; },
                      "undo group 1: it is not an array"},
        DamagedRecord{"ItemNotObject", [](nlohmann::json& r) { r["savedUndoStack"][0][0] = nullptr; },
                      "undo group 0 item 0: it is not an object"},
        DamagedRecord{"UnknownAction", [](nlohmann::json& r) { r["savedUndoStack"][0][0]["action"] = 2; },
                      "the action 2 is unknown"},
        DamagedRecord{"RowOffBoard", [](nlohmann::json& r) { r["savedUndoStack"][1][0]["row"] = 9; },
                      "undo group 1 item 0: the cell (9, 2) is outside the board"},
        DamagedRecord{"ColOffBoard", [](nlohmann::json& r) { r["savedUndoStack"][1][0]["col"] = -1; },
                      "the cell (0, -1) is outside the board"},
        DamagedRecord{"NoteItemWithoutNumber", [](nlohmann::json& r) { r["savedUndoStack"][2][0]["number"] = -1; },
                      "undo group 2 item 0: the number -1 is not a board number"},
        DamagedRecord{"NumberItemTooHigh", [](nlohmann::json& r) { r["savedUndoStack"][0][0]["number"] = 10; },
                      "the number 10 is not a board number"}),
    [](const testing::TestParamInfo<DamagedRecord>& info) { return info.param.name; });

TEST(PuzzleSaveRecord, TextThatIsNotJsonIsRefused)
{
    CapturingLogSink log;
    // The text breaks off after a key. Parsing and loading together must log one error, not one
    // each.
    EXPECT_FALSE(Reload("{\"seed\":"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
