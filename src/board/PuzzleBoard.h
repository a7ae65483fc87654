#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Key.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "puzzle/PuzzleData.h"

namespace engine {
class Accessible;
class GridLayoutGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace services {
class ObjectPool;
}

namespace board {

class NumberButton;
class NumberLock;
class PuzzleBoardCell;

// The board view and the player's commands on it. Shows the puzzle in play as a square grid
// of cells (from pools, so a new puzzle clones nothing once the pools have grown), one number
// button per number, tracks the selected cell and paints its row, column, box and the cells
// with the same number, and turns taps and keys into moves on the shared PuzzleData:
// SetNumber (placing or, in notes mode, toggling a note), ToggleNotes, Erase, Undo, Hint. Each
// move is one undo group; after each the touched cells are repainted from the model, the
// completion check runs and a sound plays.
//
// Desktop keys while the board is shown and no popup is open: 1-9 (up to the board size)
// SetNumber, arrows move the selection, N notes mode, Backspace/Delete erase, Ctrl+Z undo,
// H hint; and the play tools (PlayCommands): Shift+digit locks a number, Ctrl+Y or
// Ctrl+Shift+Z redo, F fills the notes, M marks, B goes back to the mark.
//
// With a number lock (number-first input), a long press on a number button locks it and a
// tap on a cell applies the locked number there; see NumberLock.
//
// Scene values (templates, containers, the notes control) are set before Initialize, which
// the game manager calls once; the board must already be in the scene then.
class PuzzleBoard : public engine::Component {
public:
    // Declared for the scene's sake; what a cell shows is decided by the model's CellType.
    enum class CellState { Blank = 0, Clue = 1, Placed = 2, Hint = 3, Incorrect = 4 };

    static constexpr const char* NumberPlacedSound = "number-placed";
    static constexpr const char* NumberIncorrectSound = "number-incorrect";
    static constexpr const char* ErasedSound = "erased";
    static constexpr const char* HintPlacedSound = "hint-placed";
    static constexpr const char* PuzzleCompleteSound = "puzzle-complete";
    static constexpr const char* HintsCurrencyId = "hints";
    // Scene names of the cells: "cell_R_C" (row and column from 0) for the cells on the
    // board, IdleCellName for cells waiting in the pool.
    static constexpr const char* IdleCellName = "cell";
    static std::string CellName(int row, int col);

    // Raised after every Setup and every command that may have changed a number (placing,
    // erase, undo, hint); note toggles do not raise it.
    std::vector<std::function<void()>> OnBoardChanged;

    // --- scene values
    // True while something over the board owns the keys (an open popup); unset: nothing
    // does. The scene wires it, so the board needs no knowledge of the popups.
    std::function<bool()> keysBlocked;
    engine::Template puzzleBoardCellTemplate;
    engine::Template noteTextTemplate;
    engine::Template numberButtonTemplate;
    engine::GridLayoutGroup* puzzleBoardCellContainer = nullptr;
    engine::SceneObject* numberButtonContainer = nullptr;
    engine::Text* noteOnOffText = nullptr;
    engine::Image* noteOnOffBkgImage = nullptr;
    // Number-first input; none: cell-first only.
    NumberLock* numberLock = nullptr;
    // Keys of tools built beside the board (PlayCommands), asked first; true: used.
    std::function<bool(const engine::KeyEvent&)> moreKeys;
    // The notes control as assistive technology sees it: pressed while notes mode is on.
    engine::Accessible* notesControl = nullptr;
    engine::Color noteOnColor;
    engine::Color noteOffColor;
    // When set and found in the active theme, these ids colour the notes control instead
    // of the two fixed colours (so the control follows a theme switch).
    std::string noteOnColorId;
    std::string noteOffColorId;

    PuzzleBoard();
    ~PuzzleBoard() override;

    // Builds the pools and subscribes to the settings and theme events. Once.
    void Initialize();
    // Rebuilds the board for the puzzle (shared with the game manager) and runs the
    // completion check.
    void Setup(std::shared_ptr<puzzle::PuzzleData> puzzleData);

    // --- commands
    void SetNumber(int number);
    void ToggleNotes();
    void Erase();
    void Undo();
    void Hint();
    // After a model move that changed these cells (an undo, a redo, a rewind): repaints
    // them, selects the first, runs the completion check and plays the erase sound.
    void ShowChangedCells(const std::vector<puzzle::CellCoord>& changedCells);
    // One desktop key, as the frame's input delivers it. True when the board used it.
    bool HandleKey(const engine::KeyEvent& key);

    // --- taps
    void OnCellClicked(int index, const std::any& data);
    void OnNumberButtonClicked(int index, const std::any& data);

    // --- for the commands and the views
    void ResetCell(int row, int col, bool updateSelectedCells);
    void UpdateSelectedCells();
    void CheckBoard();
    void EnableNumberButtons();
    void OnGameSettingChanged(const std::string& setting);
    void OnThemeChanged();
    void OnNumberLockChanged();

    // --- state
    puzzle::PuzzleData* ActivePuzzleData() const { return activePuzzleData.get(); }
    int SelectedCellRow() const { return selectedCellRow; }
    int SelectedCellCol() const { return selectedCellCol; }
    bool IsNotesOn() const { return isNotesOn; }
    // nullptr outside the board.
    PuzzleBoardCell* Cell(int row, int col) const;
    const std::vector<std::vector<PuzzleBoardCell*>>& ActiveCells() const { return activeCells; }
    const std::vector<NumberButton*>& NumberButtons() const { return numberButtons; }
    services::ObjectPool* CellPool() const { return puzzleBoardCellPool.get(); }
    services::ObjectPool* NoteTextPool() const { return noteTextPool.get(); }
    services::ObjectPool* NumberButtonPool() const { return numberButtonPool.get(); }

protected:
    // Desktop keys; and a container that changed width re-sizes the cells.
    void Update(float deltaSeconds) override;

private:
    void Clear();
    std::string SelectedCellPlace() const;
    void SetupNumberButtons();
    void SetGridCellSize();
    void SetupCells();
    void SetupCell(int row, int col);
    void SetCellsSelected(int row, int col);
    void SetAllCellsUnselected();
    void SetCellsSelected(int row, int col, bool isSelected);
    void SetRowSelected(int row, bool isSelected);
    void SetColSelected(int col, bool isSelected);
    void SetBoxSelected(int boxRow, int boxCol, bool isSelected);
    void SetCellSelected(int row, int col, bool isSelected);
    void HighlightCells(int number);
    void HighlightLockedNumber();
    bool ApplyLockedNumber(int row, int col);
    void WireLongPress(NumberButton& button, int number);
    void ShowSelectionMarks();
    void ShowClashes();
    void NotifyBoardChanged();
    void RemoveNotesForPlacedNumber(int row, int col, int number);
    void RemoveNotesFromRow(int row, int number);
    void RemoveNotesFromCol(int col, int number);
    void RemoveNotesFromBox(int boxRow, int boxCol, int number);
    void RefreshNotesControl();
    void MoveSelection(int rowStep, int colStep);
    bool AcceptsKeys() const;
    bool IsSelectedCellLocked() const;
    float ContainerSide() const;

    std::shared_ptr<puzzle::PuzzleData> activePuzzleData;
    std::unique_ptr<services::ObjectPool> puzzleBoardCellPool;
    std::unique_ptr<services::ObjectPool> noteTextPool;
    std::unique_ptr<services::ObjectPool> numberButtonPool;
    std::vector<std::vector<PuzzleBoardCell*>> activeCells;
    std::vector<NumberButton*> numberButtons;
    int selectedCellRow = -1;
    int selectedCellCol = -1;
    bool isNotesOn = false;
    bool initialized = false;
    // The container side the cells were sized for (re-sized when it changes).
    float laidOutSide = 0.0f;
};

}  // namespace board
