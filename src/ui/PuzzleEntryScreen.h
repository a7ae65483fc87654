#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Key.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/CustomPuzzle.h"
#include "puzzle/EnteredPuzzle.h"
#include "ui/Screen.h"

namespace ui {

// "Enter a puzzle": a blank 9×9 (or 6×6) board on which the player types the givens of a
// puzzle from elsewhere, or pastes its text. Check reads the board as the game would and
// shows the verdict: the clash, no solution, more than one solution, or the rating (band,
// score, hardest technique); only then does the action button play it, as a "Custom" puzzle.
// Any change to the board takes the verdict back.
//
// Keys while the screen is current and no popup is open: digits enter a given, 0, Backspace
// or Delete clear the cell, the arrows move, Return checks or plays, ctrl+V pastes.
class PuzzleEntryScreen : public Screen {
public:
    static constexpr std::string_view ScreenId = "enter_puzzle";

    // --- scene values
    struct CellView {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::SceneObject> selectedMark;
        engine::Ref<engine::Text> digit;
    };
    // One per cell of the largest board (9×9), row by row; a 6×6 board uses the first 36.
    std::vector<CellView> cells;
    // The number buttons 1 ... 9; those above the board's size are hidden.
    std::vector<engine::Ref<engine::SceneObject>> digitButtons;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> actionCaption;
    engine::Ref<engine::Text> sizeCaption;
    // Side of the square the cells are laid out in, canvas units.
    float boardSide = 936.0f;
    // Asked before a puzzle in progress is dropped for this one; "" plays at once.
    std::string newGamePopupId;
    // Keys belong to an open popup, not to this screen.
    std::function<bool()> keysBlocked;

    static constexpr const char* Prompt =
        "Type the givens, or paste a puzzle: 81 digits (36 for 6\u00d76), 0 or . for an empty cell.";

    // Shows the page of the scene's screen manager with the text pasted (a puzzle from the
    // command line or a link). False when the scene has no such page.
    static bool OpenWith(std::string_view text);

    void Initialize() override;
    void Show(bool back, bool immediate) override;

    void SelectCell(int row, int col);
    // 1 ... size enters a given in the selected cell, 0 clears it.
    void EnterDigit(int digit);
    void MoveSelection(int rows, int cols);
    void ToggleSize();
    void Clear();
    // Reads the clipboard; in a browser the text may arrive later, as ctrl+V.
    void Paste();
    // A refused text leaves the board as it was and says why; a read one is checked at once.
    void PasteText(std::string_view text);
    // Checks the board, or plays it once it has been checked.
    void CheckOrPlay();

    const puzzle::EnteredPuzzle& Entered() const { return entered; }
    const std::string& Status() const { return status; }
    bool IsReadyToPlay() const { return checked.has_value(); }
    int SelectedRow() const { return selectedRow; }
    int SelectedCol() const { return selectedCol; }

protected:
    void Update(float deltaSeconds) override;

private:
    void HandleKey(const engine::KeyEvent& key);
    void Check();
    void Play();
    void Changed();
    void Refresh();
    void LayOutCells();
    void DescribeCell(int k, int row, int col, int value);
    void SetStatus(std::string text);

    puzzle::EnteredPuzzle entered = puzzle::EnteredPuzzle::Blank(3, 3);
    int selectedRow = 0;
    int selectedCol = 0;
    std::optional<game::CustomPuzzle> checked;
    std::string status = Prompt;
};

}  // namespace ui
