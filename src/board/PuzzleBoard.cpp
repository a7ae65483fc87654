/*
 * Draws a number puzzle with pooled cells and number buttons, and turns taps and keys into moves
 * on the shared puzzle model. Initialize must build the pools before Setup can lay out a puzzle;
 * Setup may then run again, as it does after a setting or theme change. A command changes the
 * model first, and the board then redraws the affected cells from it, recomputes the selection
 * looks, checks for completion and tells the listeners. What a cell shows is derived from the
 * model, the selection, the number lock and the settings.
 */
#include "board/PuzzleBoard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/LongPress.h"
#include "board/CellDescription.h"
#include "board/NumberButton.h"
#include "board/NumberLock.h"
#include "board/PuzzleBoardCell.h"
#include "core/Log.h"
#include "core/Utilities.h"
#include "engine/Accessible.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "monetization/CurrencyManager.h"
#include "puzzle/Clashes.h"
#include "puzzle/LockedNumberMove.h"
#include "services/Announcer.h"
#include "services/ObjectPool.h"
#include "services/SaveScheduler.h"
#include "services/SoundManager.h"
#include "services/ThemeManager.h"

namespace board {

using namespace core;
using namespace game;
using namespace monetization;
using namespace puzzle;
using namespace services;

namespace {

// The three game settings as the board reads them at every repaint and command; a scene
// without a game manager plays with all three on (their code defaults).
bool ShowIncorrectNumbers()
{
    const GameManager* game = GameManager::Instance();
    return game == nullptr || game->ShowIncorrectNumbers();
}

bool RemoveNumbersFromNotes()
{
    const GameManager* game = GameManager::Instance();
    return game == nullptr || game->RemoveNumbersFromNotes();
}

bool HideAllPlacedNumbers()
{
    const GameManager* game = GameManager::Instance();
    return game == nullptr || game->HideAllPlacedNumbers();
}

bool NumberFirst()
{
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->NumberFirst();
}

bool LargerNotes()
{
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->LargerNotes();
}

void PlaySound(std::string_view soundId)
{
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->Play(soundId);
    }
}

// Clues and hints are fixed: SetNumber, Erase and Hint refuse a cell of either type. This has
// nothing to do with the number lock.
bool IsLocked(CellType type)
{
    return type == CellType::Clue || type == CellType::Hint;
}

}  // namespace

PuzzleBoard::PuzzleBoard() = default;
PuzzleBoard::~PuzzleBoard() = default;

// One-time wiring of pools and listeners. A failed container check leaves the board uninitialized,
// so the call can be repeated once they are set; after a success a repeat only logs, which keeps
// the listeners from being added twice.
void PuzzleBoard::Initialize()
{
    if (initialized) {
        Log::Warning("[PuzzleBoard] Initialize() : The board is already initialized");
        return;
    }
    if (puzzleBoardCellContainer == nullptr || numberButtonContainer == nullptr) {
        Log::Error("[PuzzleBoard] Initialize() : The cell container and the number button container must be set");
        return;
    }
    initialized = true;
    // Free cells and buttons wait, deactivated, inside their own containers, so a taken one
    // is laid out in place without being moved.
    puzzleBoardCellPool = std::make_unique<ObjectPool>(puzzleBoardCellTemplate, 1, puzzleBoardCellContainer->Owner(),
                                                       PoolBehaviour::SceneObject);
    engine::SceneObject* notePool = ObjectPool::CreatePoolContainer(Owner(), "note_pool");
    noteTextPool = std::make_unique<ObjectPool>(noteTextTemplate, 1, *notePool, PoolBehaviour::SceneObject);
    numberButtonPool =
        std::make_unique<ObjectPool>(numberButtonTemplate, 1, *numberButtonContainer, PoolBehaviour::SceneObject);
    activeCells.clear();
    numberButtons.clear();

    // The listeners are not removed again in this class, so each holds a Ref instead of a bare
    // pointer and does nothing when Get returns null.
    engine::Ref<PuzzleBoard> self(this);
    if (GameManager* game = GameManager::Instance()) {
        game->OnGameSettingChanged.push_back([self](const std::string& setting) {
            if (PuzzleBoard* board = self.Get()) {
                board->OnGameSettingChanged(setting);
            }
        });
    }
    if (numberLock != nullptr) {
        numberLock->OnChanged.push_back([self] {
            if (PuzzleBoard* board = self.Get()) {
                board->OnNumberLockChanged();
            }
        });
    }
    if (ThemeManager* themes = ThemeManager::Instance()) {
        themes->OnThemeChanged.push_back([self] {
            if (PuzzleBoard* board = self.Get()) {
                board->OnThemeChanged();
            }
        });
    }
    RefreshNotesControl();
}

// Rebuilds the whole view, even for the puzzle already shown. The order matters: Clear empties the
// lists that later steps fill, and all cells must exist before the selection paints across them.
// The selection goes back to the top-left cell.
void PuzzleBoard::Setup(std::shared_ptr<PuzzleData> puzzleData)
{
    if (!initialized) {
        Log::Error("[PuzzleBoard] Setup(PuzzleData puzzleData) : The board has not been initialized");
        return;
    }
    if (!puzzleData) {
        Log::Error("[PuzzleBoard] Setup(PuzzleData puzzleData) : No puzzle was given");
        return;
    }
    // The parameter is a copy of the pointer, so the setting and theme handlers can pass
    // activePuzzleData itself and the puzzle stays alive.
    activePuzzleData = std::move(puzzleData);
    Clear();
    SetupNumberButtons();
    SetGridCellSize();
    SetupCells();
    // Clear left the selection at -1, -1, so this cannot hit the same-cell early return and the
    // first full highlight pass runs here.
    SetCellsSelected(0, 0);
    // A pooled button may come back hidden from an earlier puzzle. CheckBoard then hides the
    // finished ones, if the setting asks for it.
    EnableNumberButtons();
    RefreshNotesControl();
    CheckBoard();
    NotifyBoardChanged();
}

void PuzzleBoard::NotifyBoardChanged()
{
    services::SaveScheduler::ChangeMade();
    // A copy: a listener may add listeners.
    const std::vector<std::function<void()>> listeners = OnBoardChanged;
    for (const auto& listener : listeners) {
        listener();
    }
}

// Returns cells, notes and buttons to their pools. The vectors must be emptied with them, because
// a pointer left there would name an object that the next puzzle may use for another position.
void PuzzleBoard::Clear()
{
    // An idle cell keeps no position name, so a path "cells/cell_R_C" only ever finds the
    // cell showing that position.
    for (PoolObject* cell : puzzleBoardCellPool->PoolObjects()) cell->Owner().SetName(IdleCellName);
    puzzleBoardCellPool->ReturnAllObjectsToPool();
    noteTextPool->ReturnAllObjectsToPool();
    numberButtonPool->ReturnAllObjectsToPool();
    activeCells.clear();
    numberButtons.clear();
    selectedCellRow = -1;
    selectedCellCol = -1;
}

// Buttons are pushed in number order, so number n sits at index n - 1. The click and key handlers,
// CheckBoard and the held ring all count on that.
void PuzzleBoard::SetupNumberButtons()
{
    engine::Ref<PuzzleBoard> self(this);
    for (int number = 1; number <= activePuzzleData->boardSize(); ++number) {
        NumberButton* button = numberButtonPool->GetObject<NumberButton>();
        if (button == nullptr) {
            Log::Error("[PuzzleBoard] SetupNumberButtons() : The number button template has no NumberButton");
            return;
        }
        numberButtons.push_back(button);
        button->Setup(number);
        button->SetData(number);
        button->SetOnListItemClicked([self](int index, const std::any& data) {
            if (PuzzleBoard* board = self.Get()) {
                board->OnNumberButtonClicked(index, data);
            }
        });
        WireLongPress(*button, number);
    }
    // A number locked on a larger board has no button here.
    if (numberLock != nullptr && numberLock->LockedNumber() > activePuzzleData->boardSize()) {
        // Raises OnNumberLockChanged at once, while activeCells is still empty, so its repaint
        // runs over nothing. For example, a lock on 9 is dropped when a board of size 6 comes up.
        numberLock->Unlock();
    }
}

// Answers a lock change from a button, a key or Setup alike. NumberLock::None is -1 and buttons
// count from 1, so unlocking matches no button and clears every ring.
void PuzzleBoard::OnNumberLockChanged()
{
    const int locked = numberLock != nullptr ? numberLock->LockedNumber() : NumberLock::None;
    for (std::size_t i = 0; i < numberButtons.size(); ++i) {
        numberButtons[i]->SetHeld(static_cast<int>(i) + 1 == locked);
    }
    Announcer::Say(locked == NumberLock::None ? std::string("Number unlocked")
                                              : Utilities::Format("Number {0} locked", locked));
    if (activePuzzleData) {
        UpdateSelectedCells();
    }
}

// Sets the ring both ways, because a pooled button may still wear one from an earlier lock.
// Assigning onLongPress replaces the handler of an earlier setup, so a reused button toggles only
// its present number. A button without a LongPress keeps plain taps.
void PuzzleBoard::WireLongPress(NumberButton& button, int number)
{
    const bool locked = numberLock != nullptr && numberLock->LockedNumber() == number;
    button.SetHeld(locked);
    LongPress* press = button.GetComponent<LongPress>();
    if (press == nullptr) {
        return;
    }
    engine::Ref<PuzzleBoard> self(this);
    press->onLongPress = [self, number] {
        PuzzleBoard* board = self.Get();
        if (board != nullptr && board->numberLock != nullptr) {
            board->numberLock->Toggle(number);
        }
    };
}

// The grid is as wide as its container allows and square: when the container is less
// tall than wide, its height sets the side, so cells stay square at any layout.
float PuzzleBoard::ContainerSide() const
{
    const engine::Vec2 size = puzzleBoardCellContainer->Transform().Size();
    return size.y > 0.0f ? std::min(size.x, size.y) : size.x;
}

// Divides the square side evenly: a side of 900 gives cells of 100 on a board of 9 and 150 on one
// of 6. Update compares laidOutSide with the container to notice a new layout.
void PuzzleBoard::SetGridCellSize()
{
    const int boardSize = activePuzzleData->boardSize();
    laidOutSide = ContainerSide();
    const float side = laidOutSide / static_cast<float>(boardSize);
    puzzleBoardCellContainer->SetCellSize({side, side});
    // The row length changes with the puzzle, so it is the board's to set, not the scene's.
    puzzleBoardCellContainer->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, boardSize);
    if (auto* grid = puzzleBoardCellContainer->GetComponent<engine::Accessible>()) {
        grid->SetColumns(boardSize);
    }
}

void PuzzleBoard::SetupCells()
{
    const int boardSize = activePuzzleData->boardSize();
    for (int row = 0; row < boardSize; ++row) {
        activeCells.emplace_back();
        for (int col = 0; col < boardSize; ++col) {
            PuzzleBoardCell* cell = puzzleBoardCellPool->GetObject<PuzzleBoardCell>();
            if (cell == nullptr) {
                Log::Error("[PuzzleBoard] SetupCells() : The cell template has no PuzzleBoardCell");
                return;
            }
            // Must come before SetupCell, which finds the cell through activeCells, as ResetCell
            // does.
            activeCells.back().push_back(cell);
            SetupCell(row, col);
        }
    }
}

// Where the player is, as the moves' announcements say it.
std::string PuzzleBoard::SelectedCellPlace() const
{
    return Utilities::Format("row {0}, column {1}", selectedCellRow + 1, selectedCellCol + 1);
}

// Dresses a pooled cell for its position, replacing what another position left on it. The notes
// container is arranged before ResetCell adds notes, and the selection pass is left to Setup, once
// all cells exist.
void PuzzleBoard::SetupCell(int row, int col)
{
    const int boardSize = activePuzzleData->boardSize();
    const int boxRows = activePuzzleData->boxRows();
    const int boxCols = activePuzzleData->boxCols();
    PuzzleBoardCell* cell = Cell(row, col);
    cell->Owner().SetName(CellName(row, col));
    cell->SetUnselected();
    // A pooled cell may come back wearing the step marks of another position.
    cell->SetStepMark(PuzzleBoardCell::StepMark::None);
    cell->SetStepTarget(false);
    cell->SetStepOrder(0);
    cell->SetLargerNotes(LargerNotes());
    cell->SetupNotesContainer(boxRows, boxCols);
    ResetCell(row, col, false);
    // Box edges fall on multiples of the box size: with boxes of 2 rows and 3 columns on a board
    // of 6, left is true for columns 0 and 3, top for rows 0, 2 and 4. Right and bottom are true
    // only at the board's outer edge, since an inner box edge is already the next cell's left or
    // top.
    const bool left = col == 0 || col % boxCols == 0;
    const bool right = col == boardSize - 1;
    const bool top = row == 0 || row % boxRows == 0;
    const bool bottom = row == boardSize - 1;
    cell->SetBorders(left, right, top, bottom);
    cell->SetGridLines(!left, !top);
    // OnCellClicked reads its data as a CellCoord and silently ignores any other type, so the two
    // must stay in step.
    cell->SetData(CellCoord{row, col});
    engine::Ref<PuzzleBoard> self(this);
    cell->SetOnListItemClicked([self](int index, const std::any& data) {
        if (PuzzleBoard* board = self.Get()) {
            board->OnCellClicked(index, data);
        }
    });
}

std::string PuzzleBoard::CellName(int row, int col)
{
    return Utilities::Format("cell_{0}_{1}", row, col);
}

// Returns null outside the cells built so far, which also covers the -1, -1 of no selection. The
// bounds come from activeCells and not from the puzzle, so it also holds during a half-finished
// setup.
PuzzleBoardCell* PuzzleBoard::Cell(int row, int col) const
{
    if (row < 0 || row >= static_cast<int>(activeCells.size())) {
        return nullptr;
    }
    const auto& cells = activeCells[static_cast<std::size_t>(row)];
    if (col < 0 || col >= static_cast<int>(cells.size())) {
        return nullptr;
    }
    return cells[static_cast<std::size_t>(col)];
}

// Redraws one cell from the model, starting from blank, so it suits any change: a placement, an
// undo, a new setting. UpdateSelectedCells walks the whole board, so callers that reset many cells
// can pass false and run it once at the end.
void PuzzleBoard::ResetCell(int row, int col, bool updateSelectedCells)
{
    PuzzleBoardCell* cell = Cell(row, col);
    if (cell == nullptr || !activePuzzleData) {
        return;
    }
    cell->SetBlank();
    cell->RemoveAllNotes();
    const CellType type = activePuzzleData->GetCellType(row, col);
    // Set for every type, so the mark also goes away once a wrong number is replaced or erased.
    cell->SetWrongMark(type == CellType::Incorrect && ShowIncorrectNumbers());
    if (type == CellType::Blank) {
        for (int note : activePuzzleData->GetNotes(row, col)) {
            cell->AddNote(note, *noteTextPool);
        }
    } else {
        cell->SetNumber(activePuzzleData->GetNumber(row, col));
        switch (type) {
        case CellType::Clue:
            cell->SetTextClue();
            break;
        case CellType::Hint:
            cell->SetTextHint();
            break;
        case CellType::Incorrect:
            if (ShowIncorrectNumbers()) {
                cell->SetTextIncorrect();
            } else {
                cell->SetTextPlaced();
            }
            break;
        case CellType::Placed:
        case CellType::Blank:
            cell->SetTextPlaced();
            break;
        }
    }
    cell->SetAccessibleName(CellDescription(*activePuzzleData, row, col, ShowIncorrectNumbers()));
    if (updateSelectedCells) {
        UpdateSelectedCells();
    }
}

// --- taps and selection

void PuzzleBoard::OnCellClicked(int index, const std::any& data)
{
    (void)index;
    if (const auto* coord = std::any_cast<CellCoord>(&data)) {
        // Selecting comes first because ApplyLockedNumber acts through Erase and SetNumber, which
        // work on the selected cell.
        SetCellsSelected(coord->row, coord->col);
        ApplyLockedNumber(coord->row, coord->col);
    }
}

void PuzzleBoard::OnNumberButtonClicked(int index, const std::any& data)
{
    (void)index;
    const auto* number = std::any_cast<int>(&data);
    if (number == nullptr) {
        return;
    }
    // For a number of 0 the -1 becomes a huge size_t and fails the size test below, so that one
    // comparison guards both ends.
    const auto button = static_cast<std::size_t>(*number - 1);
    LongPress* press = button < numberButtons.size() ? numberButtons[button]->GetComponent<LongPress>() : nullptr;
    // Checked before the lock logic: otherwise the Toggle below would at once undo the lock that
    // the long press has just set.
    if (press != nullptr && press->TakeLongPressTap()) {
        return;  // the release of a long press, which has locked the number already
    }
    if (numberLock != nullptr && (numberLock->IsLocked() || NumberFirst())) {
        // While a number is locked there is no selected cell waiting for one: a number
        // button moves the lock (or, the locked one, unlocks). Number-first input locks
        // with a plain tap.
        numberLock->Toggle(*number);
        return;
    }
    SetNumber(*number);
}

// With a number locked, a tap on a cell is a whole move: the number placed, taken out or
// noted there (each one undo step, by the same rules as cell-first input).
bool PuzzleBoard::ApplyLockedNumber(int row, int col)
{
    if (numberLock == nullptr || !numberLock->IsLocked() || !activePuzzleData) {
        return false;
    }
    const int number = numberLock->LockedNumber();
    // LockedNumberMoveFor only decides; Erase and SetNumber do the work, so sounds, announcements
    // and undo steps match those of the buttons. Place and ToggleNote share a branch because
    // SetNumber chooses between them by isNotesOn, the same flag passed in here.
    switch (LockedNumberMoveFor(*activePuzzleData, row, col, number, isNotesOn)) {
    case LockedNumberMove::None:
        return false;
    case LockedNumberMove::Remove:
        Erase();
        return true;
    case LockedNumberMove::Place:
    case LockedNumberMove::ToggleNote:
        SetNumber(number);
        return true;
    }
    return false;
}

void PuzzleBoard::SetCellsSelected(int row, int col)
{
    if (row == selectedCellRow && col == selectedCellCol) {
        return;
    }
    selectedCellRow = row;
    selectedCellCol = col;
    UpdateSelectedCells();
}

// Later steps overwrite earlier ones: all unselected, then the selection's row, column and
// box, the selected cell itself, and last every cell showing the selected cell's number.
// The help marks go on top and leave those background states alone.
void PuzzleBoard::UpdateSelectedCells()
{
    SetAllCellsUnselected();
    const PuzzleBoardCell* selected = Cell(selectedCellRow, selectedCellCol);
    if (selected != nullptr) {
        SetCellsSelected(selectedCellRow, selectedCellCol, true);
        HighlightCells(selected->Number());
    }
    // Outside the null check, because a locked number shows even when no cell is selected.
    HighlightLockedNumber();
    ShowSelectionMarks();
    ShowClashes();
}

// A locked number stands out wherever it is: in every cell holding it and, in notes mode,
// every cell noting it.
void PuzzleBoard::HighlightLockedNumber()
{
    if (numberLock == nullptr || !numberLock->IsLocked() || !activePuzzleData) {
        return;
    }
    const int number = numberLock->LockedNumber();
    HighlightCells(number);
    if (!isNotesOn) {
        return;
    }
    for (int row = 0; row < static_cast<int>(activeCells.size()); ++row) {
        for (int col = 0; col < static_cast<int>(activeCells[static_cast<std::size_t>(row)].size()); ++col) {
            const std::vector<int> notes = activePuzzleData->GetNotes(row, col);
            if (std::find(notes.begin(), notes.end(), number) != notes.end()) {
                Cell(row, col)->SetHighlighted();
            }
        }
    }
}

// The ring on the selected cell, and its number emphasised among every cell's notes.
void PuzzleBoard::ShowSelectionMarks()
{
    const PuzzleBoardCell* selected = Cell(selectedCellRow, selectedCellCol);
    int number = selected != nullptr ? selected->Number() : -1;
    // The lock takes precedence: the emphasised note is then the locked number, whatever the
    // selected cell holds.
    if (numberLock != nullptr && numberLock->IsLocked()) {
        number = numberLock->LockedNumber();
    }
    for (const auto& row : activeCells) {
        for (PuzzleBoardCell* cell : row) {
            cell->SetSelectionRing(cell == selected);
            cell->EmphasiseNote(number);
        }
    }
}

// Only while mistakes are shown: otherwise a wrong number must look like any other.
void PuzzleBoard::ShowClashes()
{
    // Cleared before the setting is tested, so marks set earlier do not outlive a switch to hidden
    // mistakes.
    for (const auto& row : activeCells) {
        for (PuzzleBoardCell* cell : row) {
            cell->SetClashMark(false);
        }
    }
    if (!activePuzzleData || !ShowIncorrectNumbers()) {
        return;
    }
    for (const CellCoord& coord : CellsClashingWithWrongNumbers(*activePuzzleData)) {
        if (PuzzleBoardCell* cell = Cell(coord.row, coord.col)) {
            cell->SetClashMark(true);
        }
    }
}

void PuzzleBoard::SetAllCellsUnselected()
{
    for (const auto& row : activeCells) {
        for (PuzzleBoardCell* cell : row) {
            cell->SetUnselected();
        }
    }
}

// Paints the row, column and box as secondary, the chosen cell among them, and then makes that
// cell primary, so the last call must stay last. It needs a position that Cell can find, which
// UpdateSelectedCells checks first.
void PuzzleBoard::SetCellsSelected(int row, int col, bool isSelected)
{
    SetRowSelected(row, isSelected);
    SetColSelected(col, isSelected);
    // Integer division finds the box: with boxes of 3 by 3, row 7 and column 4 give box 2, 1,
    // whose cells start at row 6, column 3.
    SetBoxSelected(row / activePuzzleData->boxRows(), col / activePuzzleData->boxCols(), isSelected);
    Cell(row, col)->SetSelectedPrimary();
}

void PuzzleBoard::SetRowSelected(int row, bool isSelected)
{
    for (int col = 0; col < activePuzzleData->boardSize(); ++col) {
        SetCellSelected(row, col, isSelected);
    }
}

void PuzzleBoard::SetColSelected(int col, bool isSelected)
{
    for (int row = 0; row < activePuzzleData->boardSize(); ++row) {
        SetCellSelected(row, col, isSelected);
    }
}

void PuzzleBoard::SetBoxSelected(int boxRow, int boxCol, bool isSelected)
{
    const int boxRows = activePuzzleData->boxRows();
    const int boxCols = activePuzzleData->boxCols();
    for (int r = 0; r < boxRows; ++r) {
        for (int c = 0; c < boxCols; ++c) {
            SetCellSelected(boxRows * boxRow + r, boxCols * boxCol + c, isSelected);
        }
    }
}

void PuzzleBoard::SetCellSelected(int row, int col, bool isSelected)
{
    PuzzleBoardCell* cell = Cell(row, col);
    if (cell == nullptr) {
        return;
    }
    if (isSelected) {
        cell->SetSelectedSecondary();
    } else {
        cell->SetUnselected();
    }
}

void PuzzleBoard::HighlightCells(int number)
{
    // Without this return, a selected cell whose Number() is -1 would highlight every other cell
    // that reads -1.
    if (number == -1) {
        return;
    }
    for (const auto& row : activeCells) {
        for (PuzzleBoardCell* cell : row) {
            if (cell->Number() == number) {
                cell->SetHighlighted();
            }
        }
    }
}

// --- commands

bool PuzzleBoard::IsSelectedCellLocked() const
{
    // Needs a puzzle and a valid selection, so Erase and Hint test both earlier in the same
    // condition.
    return IsLocked(activePuzzleData->GetCellType(selectedCellRow, selectedCellCol));
}

// Places a number in the selected cell or, in notes mode, toggles it as a note. The notes that a
// placement clears elsewhere are removed between the same BeginUndo and EndUndo, so they belong to
// the same undo step as the number.
void PuzzleBoard::SetNumber(int number)
{
    if (!activePuzzleData || Cell(selectedCellRow, selectedCellCol) == nullptr) {
        Log::Error("[PuzzleBoard] SetNumber(int number) : Could not set number.");
        return;
    }
    // Held for the whole command: the completion path may let go of the active puzzle.
    const std::shared_ptr<PuzzleData> puzzle = activePuzzleData;
    const int boardSize = puzzle->boardSize();
    if (number < 1 || number > boardSize) {
        Log::Error(
            "[PuzzleBoard] SetNumber(int number) : The given number is out of bounds for the board, number: {0}, "
            "bounds:[1,{1}]",
            number, boardSize);
        return;
    }
    const int row = selectedCellRow;
    const int col = selectedCellCol;
    if (IsLocked(puzzle->GetCellType(row, col))) {
        return;
    }
    puzzle->BeginUndo();
    if (isNotesOn) {
        const bool added = puzzle->ToggleNote(row, col, number);
        PlaySound(added ? NumberPlacedSound : ErasedSound);
        Announcer::Say(Utilities::Format("Note {0} {1} in {2}", number, added ? "added" : "removed", SelectedCellPlace()));
    } else if (puzzle->SetPlacedNumber(row, col, number)) {
        // The type is read after placing, since the new number decides whether the cell is
        // Incorrect.
        const bool shownWrong = ShowIncorrectNumbers() && puzzle->GetCellType(row, col) == CellType::Incorrect;
        // Said before the completion check, which may announce the finished puzzle.
        Announcer::Say(Utilities::Format("{0} placed in {1}{2}", number, SelectedCellPlace(), shownWrong ? ", wrong" : ""));
        RemoveNotesForPlacedNumber(row, col, number);
        CheckBoard();
        PlaySound(shownWrong ? NumberIncorrectSound : NumberPlacedSound);
    }
    puzzle->EndUndo();
    // Needed for note edits, which never reach NotifyBoardChanged and its save request.
    services::SaveScheduler::ChangeMade();
    ResetCell(row, col, true);
    // A note changes no number: an explained step stays true while the player works its
    // eliminations into the notes.
    if (!isNotesOn) {
        NotifyBoardChanged();
    }
}

// Takes the number out of the notes in the cell's row, column and box while SetNumber's undo group
// is open. The cells where these groups overlap are visited more than once, but only a RemoveNote
// that returns true causes a redraw.
void PuzzleBoard::RemoveNotesForPlacedNumber(int row, int col, int number)
{
    if (!RemoveNumbersFromNotes()) {
        return;
    }
    // A number shown as wrong clears no notes.
    if (ShowIncorrectNumbers() && activePuzzleData->GetCellType(row, col) == CellType::Incorrect) {
        return;
    }
    RemoveNotesFromRow(row, number);
    RemoveNotesFromCol(col, number);
    RemoveNotesFromBox(row / activePuzzleData->boxRows(), col / activePuzzleData->boxCols(), number);
}

void PuzzleBoard::RemoveNotesFromRow(int row, int number)
{
    for (int col = 0; col < activePuzzleData->boardSize(); ++col) {
        if (activePuzzleData->RemoveNote(row, col, number)) {
            // No selection pass here: SetNumber's final ResetCell runs it once for all these
            // cells.
            ResetCell(row, col, false);
        }
    }
}

void PuzzleBoard::RemoveNotesFromCol(int col, int number)
{
    for (int row = 0; row < activePuzzleData->boardSize(); ++row) {
        if (activePuzzleData->RemoveNote(row, col, number)) {
            ResetCell(row, col, false);
        }
    }
}

void PuzzleBoard::RemoveNotesFromBox(int boxRow, int boxCol, int number)
{
    const int boxRows = activePuzzleData->boxRows();
    const int boxCols = activePuzzleData->boxCols();
    for (int r = 0; r < boxRows; ++r) {
        for (int c = 0; c < boxCols; ++c) {
            const int row = boxRows * boxRow + r;
            const int col = boxCols * boxCol + c;
            if (activePuzzleData->RemoveNote(row, col, number)) {
                ResetCell(row, col, false);
            }
        }
    }
}

void PuzzleBoard::ToggleNotes()
{
    // The mode belongs to the board and not to the puzzle, so it carries over when Setup shows
    // another one.
    isNotesOn = !isNotesOn;
    RefreshNotesControl();
    Announcer::Say(isNotesOn ? "Notes on" : "Notes off");
}

// Each part of the control is optional. The badge takes the theme's colour when the id is set, a
// theme manager exists and it finds the id; otherwise the plain on or off colour stays.
void PuzzleBoard::RefreshNotesControl()
{
    if (notesControl != nullptr) {
        notesControl->SetPressed(isNotesOn);
    }
    if (noteOnOffText != nullptr) {
        noteOnOffText->SetText(isNotesOn ? "ON" : "OFF");
    }
    if (noteOnOffBkgImage != nullptr) {
        engine::Color color = isNotesOn ? noteOnColor : noteOffColor;
        const std::string& id = isNotesOn ? noteOnColorId : noteOffColorId;
        engine::Color themed;
        const ThemeManager* themes = ThemeManager::Instance();
        if (!id.empty() && themes != nullptr && themes->GetItemColor(id, themed)) {
            color = themed;
        }
        noteOnOffBkgImage->SetColor(color);
    }
}

// Erase, Undo and Hint do nothing before the first Setup (there is no puzzle to act on).
void PuzzleBoard::Erase()
{
    if (!activePuzzleData || Cell(selectedCellRow, selectedCellCol) == nullptr || IsSelectedCellLocked()) {
        return;
    }
    const std::shared_ptr<PuzzleData> puzzle = activePuzzleData;
    const int row = selectedCellRow;
    const int col = selectedCellCol;
    puzzle->BeginUndo();
    puzzle->RemoveNumbers(row, col);
    puzzle->EndUndo();
    Announcer::Say("Erased " + SelectedCellPlace());
    ResetCell(row, col, true);
    CheckBoard();
    PlaySound(ErasedSound);
    NotifyBoardChanged();
}

// Undoes one step in the model and lets ShowChangedCells bring the screen in line. With nothing to
// undo there is no sound, announcement or save.
void PuzzleBoard::Undo()
{
    if (!activePuzzleData) {
        return;
    }
    const std::shared_ptr<PuzzleData> puzzle = activePuzzleData;
    std::vector<CellCoord> changedCells;
    if (!puzzle->UndoLastMove(changedCells)) {
        return;
    }
    ShowChangedCells(changedCells);
}

// Repaints after a history move, for Undo and for PlayCommands. The selection jumps to the first
// changed cell, so the player sees where the move landed; with an empty list it stays put.
void PuzzleBoard::ShowChangedCells(const std::vector<CellCoord>& changedCells)
{
    if (!activePuzzleData) {
        return;
    }
    const std::shared_ptr<PuzzleData> puzzle = activePuzzleData;
    for (std::size_t i = 0; i < changedCells.size(); ++i) {
        if (i == 0) {
            // Set before the first ResetCell, whose selection pass already paints the new
            // position.
            selectedCellRow = changedCells[i].row;
            selectedCellCol = changedCells[i].col;
        }
        ResetCell(changedCells[i].row, changedCells[i].col, true);
    }
    Announcer::Say("Undone: " + CellDescription(*puzzle, selectedCellRow, selectedCellCol, ShowIncorrectNumbers()));
    CheckBoard();
    PlaySound(ErasedSound);
    NotifyBoardChanged();
}

// Spends one hint to fill the selected cell. The checks come before TrySpend so that nothing is
// paid for a clue, an earlier hint or a missing cell. Without a currency manager no hint is given.
void PuzzleBoard::Hint()
{
    if (!activePuzzleData || Cell(selectedCellRow, selectedCellCol) == nullptr || IsSelectedCellLocked()) {
        return;
    }
    const std::shared_ptr<PuzzleData> puzzle = activePuzzleData;
    const int row = selectedCellRow;
    const int col = selectedCellCol;
    // A refusal has already offered the not-enough-hints popup.
    CurrencyManager* currencies = CurrencyManager::Instance();
    if (currencies == nullptr || !currencies->TrySpend(HintsCurrencyId, 1)) {
        return;
    }
    puzzle->ShowHint(row, col);
    Announcer::Say(Utilities::Format("Hint: {0} placed in {1}", puzzle->GetNumber(row, col), SelectedCellPlace()));
    ResetCell(row, col, true);
    CheckBoard();
    PlaySound(HintPlacedSound);
    NotifyBoardChanged();
}

// Completion is told before the buttons are recomputed, so the game manager sees the board
// exactly as the move left it.
void PuzzleBoard::CheckBoard()
{
    if (!activePuzzleData) {
        return;
    }
    const std::shared_ptr<PuzzleData> puzzle = activePuzzleData;
    std::vector<int> numberCounts;
    const bool complete = puzzle->CheckBoard(numberCounts);
    if (complete) {
        if (GameManager* game = GameManager::Instance()) {
            game->ActivePuzzleCompleted();
        }
        PlaySound(PuzzleCompleteSound);
    }
    // numberCounts[i] belongs to number i + 1, as numberButtons[i] does. The smaller size bounds
    // both loops, so a missing button or count is never indexed.
    const std::size_t count = std::min(numberCounts.size(), numberButtons.size());
    // Counted as the hide rule counts, wrong numbers included, so a count reaches 0 exactly
    // when its button would hide.
    for (std::size_t i = 0; i < count; ++i) {
        // On a board of 9, seven placed leave 2; ten, possible because wrong numbers count, would
        // give -1 and are held at 0.
        numberButtons[i]->SetRemaining(std::max(0, puzzle->boardSize() - numberCounts[i]));
    }
    if (!HideAllPlacedNumbers()) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Works both ways: a hidden button returns once a move takes one of its numbers off the
        // board.
        numberButtons[i]->SetVisible(numberCounts[i] < puzzle->boardSize());
    }
}

void PuzzleBoard::EnableNumberButtons()
{
    for (NumberButton* button : numberButtons) {
        button->SetVisible(true);
    }
}

// Any setting leads to a full Setup, because settings are read while drawing. The selection
// returns to the top-left cell as a result.
void PuzzleBoard::OnGameSettingChanged(const std::string& setting)
{
    (void)setting;
    if (activePuzzleData) {
        Setup(activePuzzleData);
    }
}

// Setup refreshes the notes control too, so the else branch serves a theme change before the first
// puzzle.
void PuzzleBoard::OnThemeChanged()
{
    if (activePuzzleData) {
        Setup(activePuzzleData);
    } else {
        RefreshNotesControl();
    }
}

// --- desktop keys

bool PuzzleBoard::AcceptsKeys() const
{
    // Keys are not aimed at a spot on the screen as taps are, so the board itself must refuse them
    // while it is inert or fully transparent, or while the optional keysBlocked callback says so.
    return activePuzzleData && engine::CanvasGroup::IsInteractable(Owner()) &&
           engine::CanvasGroup::EffectiveAlpha(Owner()) > 0.0f && !(keysBlocked && keysBlocked());
}

void PuzzleBoard::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    if (!activePuzzleData) {
        return;
    }
    // The slack keeps tiny layout differences from causing a rebuild: going from 900 to 900.3 is
    // ignored, going to 901 is not.
    if (std::fabs(ContainerSide() - laidOutSide) > 0.5f) {
        // The container was laid out anew (a new safe area, a restyled screen): size the
        // cells again without touching the selection.
        SetGridCellSize();
        for (int row = 0; row < static_cast<int>(activeCells.size()); ++row) {
            for (int col = 0; col < static_cast<int>(activeCells[static_cast<std::size_t>(row)].size()); ++col) {
                Cell(row, col)->SetupNotesContainer(activePuzzleData->boxRows(), activePuzzleData->boxCols());
                ResetCell(row, col, false);
            }
        }
        UpdateSelectedCells();
    }
    engine::Scene* scene = GetScene();
    if (scene == nullptr || !AcceptsKeys()) {
        return;
    }
    // A copy: a key may change the scene (a completion opens a popup).
    const std::vector<engine::KeyEvent> keys = scene->GetInput().KeysPressed();
    for (const engine::KeyEvent& key : keys) {
        // Asked again for each key, since the one before may have made the board inert; the
        // frame's remaining keys are then dropped.
        if (!AcceptsKeys()) {
            return;
        }
        HandleKey(key);
    }
}

// Returns true when the key was taken. The order settles overlaps: moreKeys has first choice, then
// Shift with a digit for the lock, then plain digits, then the named keys. A named key counts as
// taken even if it changed nothing, such as Delete on a clue.
bool PuzzleBoard::HandleKey(const engine::KeyEvent& key)
{
    if (!activePuzzleData) {
        return false;
    }
    // Must come before the Z case below, which looks only at Ctrl: a handler that wants
    // Ctrl+Shift+Z, as PlayCommands::HandleKey does, has to claim it here.
    if (moreKeys && moreKeys(key)) {
        return true;
    }
    const int digit = engine::KeyDigit(key.key);
    if (digit >= 1 && digit <= activePuzzleData->boardSize() && key.shift && !key.ctrl && !key.alt &&
        numberLock != nullptr) {
        numberLock->Toggle(digit);
        return true;
    }
    if (digit >= 1 && !key.ctrl && !key.alt) {
        // A key stands for its number button: a button hidden because its number is
        // finished takes no key either.
        const auto button = static_cast<std::size_t>(digit - 1);
        // On a board of 6 the keys 7 to 9 are refused here, before SetNumber would log an error
        // for them.
        if (digit > activePuzzleData->boardSize() ||
            (button < numberButtons.size() && !numberButtons[button]->IsVisible())) {
            return false;
        }
        SetNumber(digit);
        return true;
    }
    switch (key.key) {
    case engine::Key::Left:
        MoveSelection(0, -1);
        return true;
    case engine::Key::Right:
        MoveSelection(0, 1);
        return true;
    case engine::Key::Up:
        MoveSelection(-1, 0);
        return true;
    case engine::Key::Down:
        MoveSelection(1, 0);
        return true;
    case engine::Key::Backspace:
    case engine::Key::Delete:
        Erase();
        return true;
    case engine::Key::Z:
        if (key.ctrl) {
            Undo();
            return true;
        }
        return false;
    case engine::Key::N:
        if (key.ctrl) {
            return false;
        }
        ToggleNotes();
        return true;
    case engine::Key::H:
        if (key.ctrl) {
            return false;
        }
        Hint();
        return true;
    default:
        return false;
    }
}

// Arrow keys select as a tap would, stopping at the board's edges.
void PuzzleBoard::MoveSelection(int rowStep, int colStep)
{
    const int last = activePuzzleData->boardSize() - 1;
    if (Cell(selectedCellRow, selectedCellCol) == nullptr) {
        // Without a valid selection the first arrow press selects the top-left cell instead of
        // stepping from -1.
        SetCellsSelected(0, 0);
        return;
    }
    // On a board of 9, Right at column 8 gives 9 and is clamped to 8, so SetCellsSelected sees no
    // change and repaints nothing.
    SetCellsSelected(std::clamp(selectedCellRow + rowStep, 0, last), std::clamp(selectedCellCol + colStep, 0, last));
}

}  // namespace board
