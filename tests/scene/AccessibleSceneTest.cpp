/*
 * Plays the whole game in a temporary folder and checks what the accessible tree says about it.
 * Each look at the tree parses a new JSON snapshot, flattens it to the nodes of one role, and
 * finds a node by its name; the node's id then serves to press it. A snapshot doesn't follow the
 * game, so a test reads the tree again after an action. The later tests drive the same controls
 * from the keyboard, then visit the screens and popups to see that their controls have names.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSession.h"
#include "board/PuzzleBoard.h"
#include "core/Utilities.h"
#include "engine/AccessibilityTree.h"
#include "game/GameManager.h"
#include "puzzle/PuzzleData.h"
#include "engine/KeyboardFocus.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "support/TempFolder.h"

// The game as a screen reader meets it: the accessible tree the browser mirrors, read from
// the whole game on the null backend.
namespace {

using Json = nlohmann::json;
using scenetest::GameSession;

// Parses the tree anew on each call, so the result is a copy of that moment: later play changes
// nothing in it, though its ids can still be used to press nodes.
Json Tree(GameSession& game)
{
    return Json::parse(engine::AccessibilityTree::Json(game.Scene()));
}

// Walks depth first and adds a node before its children, so the output keeps the order of the
// tree. The grid test relies on this to find a cell by its index. A node that matches is still
// searched for more matches below it.
void Collect(const Json& node, const std::string& role, std::vector<Json>& out)
{
    if (node.value("role", "") == role) {
        out.push_back(node);
    }
    if (node.contains("children")) {
        for (const Json& child : node["children"]) {
            Collect(child, role, out);
        }
    }
}

// The nodes are copies owned by the returned vector. A reference or pointer into a vector that was
// never stored lasts only to the end of the full expression.
std::vector<Json> All(GameSession& game, const std::string& role)
{
    std::vector<Json> out;
    Collect(Tree(game), role, out);
    return out;
}

// Gives the first match, or null when there is none. The pointer leads into the caller's vector
// and must not outlive it.
const Json* Named(const std::vector<Json>& nodes, const std::string& name)
{
    for (const Json& node : nodes) {
        if (node.value("name", "") == name) {
            return &node;
        }
    }
    return nullptr;
}

class AccessibleScene : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
};

// Keeps one entry per node, "" for a node without a name, so the positions match those of the
// nodes.
std::vector<std::string> Names(const std::vector<Json>& nodes)
{
    std::vector<std::string> names;
    for (const Json& node : nodes) {
        names.push_back(node.value("name", ""));
    }
    return names;
}

// Looks a node up and is a check in itself: a missing name fails the test and lists the names that
// were there. That is why some calls drop the result. The failure is not fatal, and a reference
// must be returned, hence the static empty object. Otherwise the reference leads into the vector
// passed in, so a caller who needs the node later must copy it.
const Json& Only(const std::vector<Json>& nodes, const std::string& name)
{
    const Json* node = Named(nodes, name);
    if (node == nullptr) {
        ADD_FAILURE() << "no node named \"" << name << "\" among " << Json(Names(nodes)).dump();
        static const Json none = Json::object();
        return none;
    }
    return *node;
}

// Presses a node by its id, the way a screen reader would, then runs the game for half a second so
// that the effects show in the next snapshot. ASSERT_TRUE leaves this helper only; the calling
// test goes on.
void Activate(GameSession& game, const Json& node)
{
    ASSERT_TRUE(engine::AccessibilityTree::Activate(game.Scene(), node["id"].get<std::uint64_t>()));
    game.RunFor(0.5f);
}

// Reads the latest announcement from the first status node. The call to at(0) throws when the tree
// has no such node, which fails the test.
std::string Said(GameSession& game)
{
    return All(game, "status").at(0).value("name", "");
}

TEST_F(AccessibleScene, TheMainScreenIsANamedPageOfNamedButtonsWithoutItsDecoration)
{
    GameSession game(folder.Path());
    const std::vector<Json> regions = All(game, "region");
    ASSERT_EQ(Names(regions), std::vector<std::string>{"Sudoku"});
    const std::vector<std::string> buttons = Names(All(game, "button"));
    for (const char* name : {"Easy, 9×9", "6×6, 6×6", "Statistics", "Settings"}) {
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), name), buttons.end()) << name;
    }
    // The hidden back button and the inactive popups say nothing; the title's mark of
    // digits is a decoration, and the buttons' chevrons are icons.
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "Back"), buttons.end());
    EXPECT_TRUE(All(game, "dialog").empty());
    for (const std::string& text : Names(All(game, "text"))) {
        // Covers the digits of the title's mark and the chevron in one search; a text holding
        // either would mean that a decoration had reached the tree.
        EXPECT_EQ(text.find_first_of("0123456789\u203A"), std::string::npos) << text;
    }
}

TEST_F(AccessibleScene, TheBoardIsAGridOfCellsNamedFromThePuzzleThatFollowsThePlay)
{
    GameSession game(folder.Path());
    game.Tap("Canvas/screens/main/group_6x6");
    const std::vector<Json> grids = All(game, "grid");
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0]["columns"], 6);
    const std::vector<Json> cells = All(game, "gridcell");
    ASSERT_EQ(cells.size(), 36u);
    // A reference to the live puzzle, not a copy: the counts and cell types read further down
    // follow the moves made in between.
    const puzzle::PuzzleData& puzzle = *game.Game().ActivePuzzleData();
    int given = 0;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Cells come row by row, so row 2, column 3 is at index 2 * 6 + 3 = 15 and is named
            // "Row 3, column 4", counted from one.
            const Json& cell = cells[static_cast<std::size_t>(row * 6 + col)];
            const std::string place = "Row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1) + ", ";
            const bool clue = puzzle.GetCellType(row, col) == puzzle::CellType::Clue;
            given += clue ? 1 : 0;
            EXPECT_EQ(cell["name"], place + (clue ? std::to_string(puzzle.GetNumber(row, col)) + ", given" : "empty"));
            // A new game starts with the top left cell selected and no other.
            EXPECT_EQ(cell["selected"], row == 0 && col == 0);
        }
    }
    // Makes sure the loop met at least one clue, so that the "given" form of the name was really
    // compared.
    EXPECT_GT(given, 0);

    // The first empty cell, focused (activated) as the page does it: selected in the scene.
    int row = 0;
    int col = 0;
    // Steps through the board row by row, with a carry: after (0, 5) the column becomes 6, which
    // adds one to the row and wraps to (1, 0). The loop has no bound of its own and counts on the
    // puzzle having a blank cell.
    while (puzzle.GetCellType(row, col) != puzzle::CellType::Blank) {
        ++col;
        row += col / 6;
        col %= 6;
    }
    const std::string place = "Row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1);
    // The id comes from the snapshot taken before the search, which is still good because the same
    // board is on show.
    Activate(game, cells[static_cast<std::size_t>(row * 6 + col)]);
    EXPECT_EQ(game.Board().SelectedCellRow(), row);
    EXPECT_EQ(game.Board().SelectedCellCol(), col);
    EXPECT_TRUE(Only(All(game, "gridcell"), place + ", empty")["selected"].get<bool>());

    // Notes: the pressed state, the cell's name and what is heard.
    Activate(game, Only(All(game, "button"), "Notes"));
    EXPECT_TRUE(Only(All(game, "button"), "Notes")["pressed"].get<bool>());
    EXPECT_EQ(Said(game), "Notes on");
    // "said" counts announcements. It is kept here so that the three note presses below can be
    // told apart from fewer: the text alone shows just the last one.
    const int said = All(game, "status")[0]["said"];
    game.Press(engine::Key::Digit2);
    game.Press(engine::Key::Digit5);
    // The notes are listed in ascending order, whatever the order of the presses: 3 is entered
    // last yet is named between 2 and 5, with "and" before the final one.
    Only(All(game, "gridcell"), place + ", empty, notes 2 and 5");
    game.Press(engine::Key::Digit3);
    Only(All(game, "gridcell"), place + ", empty, notes 2, 3 and 5");
    EXPECT_EQ(Said(game), "Note 3 added in " + core::Utilities::Format("row {0}, column {1}", row + 1, col + 1));
    EXPECT_EQ(All(game, "status")[0]["said"], said + 3);
    // Turns notes off again, as the next digit has to be placed as a number.
    game.Press(engine::Key::N);

    // A wrong number is named and heard as wrong while mistakes are shown.
    const int wrong = puzzle.GetCorrectNumber(row, col) % 6 + 1;
    // Reaches the key by its distance from Digit0, so the digit keys must follow one another in
    // the enum.
    game.Press(static_cast<engine::Key>(static_cast<int>(engine::Key::Digit0) + wrong));
    const std::string where = core::Utilities::Format("row {0}, column {1}", row + 1, col + 1);
    EXPECT_EQ(Said(game), std::to_string(wrong) + " placed in " + where + ", wrong");
    Only(All(game, "gridcell"), place + ", " + std::to_string(wrong) + ", wrong");
    game.Press(engine::Key::Backspace);
    EXPECT_EQ(Said(game), "Erased " + where);
    const int right = puzzle.GetCorrectNumber(row, col);
    // A number button's name ends with how many of that number are still to be placed. A 6×6 board
    // takes six of each, so with four cells holding a 5 the button reads "5, 2 left". The count is
    // taken while the name is built, before the press that places one more.
    Activate(game, Only(All(game, "button"), std::to_string(right) + ", " +
                                                 std::to_string(6 - [&] {
                                                     int placed = 0;
                                                     for (int r = 0; r < 6; ++r)
                                                         for (int c = 0; c < 6; ++c)
                                                             placed += puzzle.GetNumber(r, c) == right ? 1 : 0;
                                                     return placed;
                                                 }()) + " left"));
    EXPECT_EQ(Said(game), std::to_string(right) + " placed in " + where);
    // The right number has neither ", given" nor ", wrong" after it, which sets it apart from a
    // clue and from a mistake.
    Only(All(game, "gridcell"), place + ", " + std::to_string(right));
}

TEST_F(AccessibleScene, ALockedNumberIsAPressedButtonAndIsHeard)
{
    GameSession game(folder.Path());
    game.Tap("Canvas/screens/main/group_6x6");
    // Reads a new snapshot on every call. Buttons without a pressed state count as not pressed,
    // and "Notes" is left out because it is a toggle too.
    auto pressedNumbers = [&] {
        std::vector<std::string> pressed;
        for (const Json& button : All(game, "button")) {
            if (button.value("pressed", false) && button.value("name", "") != "Notes") {
                pressed.push_back(button["name"]);
            }
        }
        return pressed;
    };
    EXPECT_TRUE(pressedNumbers().empty());
    game.PressShifted(engine::Key::Digit3);
    ASSERT_EQ(pressedNumbers().size(), 1u);
    // Compares the start of the name only, since the count that follows depends on the puzzle.
    EXPECT_EQ(pressedNumbers()[0].rfind("3, ", 0), 0u) << pressedNumbers()[0];
    EXPECT_EQ(Said(game), "Number 3 locked");
    // The same shifted digit a second time takes the lock off.
    game.PressShifted(engine::Key::Digit3);
    EXPECT_TRUE(pressedNumbers().empty());
    EXPECT_EQ(Said(game), "Number unlocked");
}

TEST_F(AccessibleScene, APopupIsANamedDialogOfSwitchesWithTheirStates)
{
    GameSession game(folder.Path());
    game.Tap("Canvas/screens/main/group_6x6");
    Activate(game, Only(All(game, "button"), "Game settings"));
    const std::vector<Json> dialogs = All(game, "dialog");
    ASSERT_EQ(Names(dialogs), std::vector<std::string>{"Game settings"});
    // Copied, not bound as a reference: the vector it comes from is gone after this statement, and
    // the id is needed again once the popup is closed.
    const Json mistakes = Only(All(game, "switch"), "Show mistakes, Wrong numbers turn red");
    EXPECT_TRUE(mistakes["pressed"].get<bool>());
    Activate(game, mistakes);
    // The name stays the same when the switch is flipped; the pressed state alone carries the
    // change, and the game's own setting must agree with it.
    EXPECT_FALSE(Only(All(game, "switch"), "Show mistakes, Wrong numbers turn red")["pressed"].get<bool>());
    EXPECT_FALSE(game.Game().ShowIncorrectNumbers());
    game.Press(engine::Key::Escape);
    EXPECT_TRUE(All(game, "dialog").empty());
    // A node that is not shown takes no press.
    EXPECT_FALSE(engine::AccessibilityTree::Activate(game.Scene(), mistakes["id"].get<std::uint64_t>()));
}

TEST_F(AccessibleScene, TheFinishedPuzzleIsHeardWithItsTime)
{
    GameSession game(folder.Path());
    game.Tap("Canvas/screens/main/group_6x6");
    game.SolveByTaps();
    game.RunFor(1.0f);
    // The time depends on how long the solving ran, so only the words before it are compared.
    EXPECT_EQ(Said(game).rfind("Puzzle complete in ", 0), 0u) << Said(game);
    Only(All(game, "dialog"), "Puzzle complete!");
}

// The size of note 4's label in the cell.
float NoteFontSize(GameSession& game, int row, int col)
{
    // Searches the texts of that one cell for the label reading "4". Without such a label the
    // result is 0, which the caller rules out before it compares sizes.
    for (engine::Text* text : game.At("Canvas/screens/game/board_area/board/cells/" + board::PuzzleBoard::CellName(row, col))
                                  .GetComponentsInChildren<engine::Text>()) {
        if (text->GetText() == "4") {
            return text->FontSize();
        }
    }
    return 0.0f;
}

// Measures the same note before and after the switch, then starts a second session on the same
// folder. The inner block ends the first session before the second one begins.
TEST(LargerNotes, TheSwitchDrawsNotesLargerAndTheSaveKeepsIt)
{
    testsupport::TempFolder folder;
    float plain = 0.0f;
    {
        GameSession game(folder.Path());
        game.Tap("Canvas/screens/main/group_6x6");
        const puzzle::PuzzleData& puzzle = *game.Game().ActivePuzzleData();
        int row = 0;
        int col = 0;
        while (puzzle.GetCellType(row, col) != puzzle::CellType::Blank) {
            // The row is moved first because it needs the old column: from (0, 5) the carry (5 +
            // 1) / 6 adds one row, and then the column wraps to 0.
            row += (col + 1) / 6;
            col = (col + 1) % 6;
        }
        game.Tap(game.At("Canvas/screens/game/board_area/board/cells/" + board::PuzzleBoard::CellName(row, col)));
        game.Press(engine::Key::N);
        game.Press(engine::Key::Digit4);
        plain = NoteFontSize(game, row, col);
        // Guards the comparison below: with 0 here, any label at all would pass as larger.
        ASSERT_GT(plain, 0.0f);
        game.Tap("Canvas/screens/game/settings_button");
        Only(All(game, "switch"), "Larger notes, Notes fill their part of a cell");
        game.Tap("Canvas/popups/game_settings/panel/larger_notes");
        EXPECT_TRUE(game.Game().LargerNotes());
        game.Press(engine::Key::Escape);
        // Asks for more than a fifth of growth, so a mere rounding difference doesn't pass.
        EXPECT_GT(NoteFontSize(game, row, col), plain * 1.2f);
        game.Quit();
    }
    GameSession next(folder.Path());
    EXPECT_TRUE(next.Game().LargerNotes());
}

}  // namespace

namespace {

// Expects the object and its component to be in the scene on whichever page is open; the result is
// dereferenced unchecked.
const engine::KeyboardFocus& Focus(GameSession& game)
{
    return *game.At("Canvas/keyboard_focus").GetComponent<engine::KeyboardFocus>();
}

// Gives "" when nothing has the focus, so a comparison with a control's name fails plainly.
std::string FocusedName(GameSession& game)
{
    const engine::SceneObject* focused = Focus(game).Focused();
    return focused == nullptr ? "" : focused->Name();
}

bool RingShown(GameSession& game)
{
    return game.At("Canvas/keyboard_focus/focus_ring").ActiveInHierarchy();
}

// One session is carried from the main screen to the game page and into a popup, so each step
// depends on where the focus was left by the one before.
TEST_F(AccessibleScene, TabWalksTheControlsWithARingAndReturnPressesThem)
{
    GameSession game(folder.Path());
    EXPECT_FALSE(RingShown(game));
    game.Press(engine::Key::Tab);
    EXPECT_EQ(FocusedName(game), "group_easy");
    EXPECT_TRUE(RingShown(game));
    // Four more stops lead from Easy past Medium, Hard and Expert to 6×6.
    for (int i = 0; i < 4; ++i) {
        game.Press(engine::Key::Tab);
    }
    EXPECT_EQ(FocusedName(game), "group_6x6");
    game.PressShifted(engine::Key::Tab);
    EXPECT_EQ(FocusedName(game), "group_expert");
    game.Press(engine::Key::Tab);
    game.Press(engine::Key::Return);
    ASSERT_EQ(game.Game().ActivePuzzleData()->boardSize(), 6);

    // The game page: the settings button, then the grid as one stop, then the commands.
    game.Press(engine::Key::Tab);
    EXPECT_EQ(FocusedName(game), "settings_button");
    game.Press(engine::Key::Tab);
    EXPECT_EQ(FocusedName(game), "cells");
    game.Press(engine::Key::Tab);
    EXPECT_EQ(FocusedName(game), "notes_button");
    game.Press(engine::Key::Space);
    EXPECT_TRUE(game.Board().IsNotesOn());

    // A popup holds the keyboard: only its controls are stops.
    game.PressShifted(engine::Key::Tab);
    game.PressShifted(engine::Key::Tab);
    EXPECT_EQ(FocusedName(game), "settings_button");
    game.Press(engine::Key::Return);
    ASSERT_EQ(game.TopPopupId(), "game_settings");
    EXPECT_FALSE(RingShown(game)) << "the page's button is no stop under the popup";
    game.Press(engine::Key::Tab);
    EXPECT_EQ(FocusedName(game), "mistakes");

    // A tap puts the ring away.
    game.Tap("Canvas/popups/game_settings/panel/done_button");
    EXPECT_FALSE(RingShown(game));
}

}  // namespace

namespace {

// Every control a screen reader meets has a name, and every page and popup too: an icon
// button without one reads as "button" and nothing more.
void ExpectEverythingNamed(GameSession& game, const std::string& where)
{
    // Texts and announcements are not among these roles. A node that lacks the name key altogether
    // is treated like one with an empty name.
    for (const char* role : {"region", "dialog", "button", "switch", "gridcell", "grid"}) {
        for (const Json& node : All(game, role)) {
            EXPECT_FALSE(node.value("name", "").empty()) << where << ": a " << role << " without a name";
        }
    }
}

// All visits share one session, and their order matters: the Easy game has to be started before
// "continue" can lead back to it and before Hard can ask about losing a puzzle.
TEST_F(AccessibleScene, EveryScreenAndPopupNamesAllItsControls)
{
    GameSession game(folder.Path());
    // The page or popup on top after the taps, and its role.
    const struct {
        // Paths tapped in turn from the main screen; an empty list stays there.
        std::vector<std::string> taps;
        const char* role;
        const char* name;
    } visits[] = {
        {{}, "region", "Sudoku"},
        {{"Canvas/screens/main/settings_button"}, "dialog", "Settings"},
        {{"Canvas/screens/main/stats_button"}, "region", "Statistics"},
        {{"Canvas/screens/main/daily"}, "region", "Daily"},
        {{"Canvas/screens/main/enter_puzzle_button"}, "region", "Enter a puzzle"},
        {{"Canvas/screens/main/group_easy"}, "region", "Game"},
        {{"Canvas/screens/main/continue", "Canvas/screens/game/settings_button"}, "dialog", "Game settings"},
        {{"Canvas/screens/main/group_hard"}, "dialog", "Start a new game? Your puzzle in progress will be lost."},
        {{"Canvas/screens/main/continue", "Canvas/screens/game/board_area/board/controls/tools_button"}, "dialog", "More"},
    };
    for (const auto& visit : visits) {
        for (const std::string& path : visit.taps) {
            game.Tap(path);
        }
        // Takes the last node of the role in tree order as the one on top.
        EXPECT_EQ(Names(All(game, visit.role)).back(), visit.name);
        ExpectEverythingNamed(game, visit.name);
        // One Escape for each tap retraces the way: after two taps the first closes the popup and
        // the second leaves the game page. The next visit must begin on the main screen.
        for (std::size_t i = 0; i < visit.taps.size(); ++i) {
            game.Press(engine::Key::Escape);
        }
        game.RunFor(1.0f);
    }
}

}  // namespace
