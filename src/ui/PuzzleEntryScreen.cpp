/*
 * Edits a board of givens by taps, keys or pasted text, has it checked, and starts it as a game
 * once it passes. Edits run through Changed, which drops the verdict in `checked`; PasteText goes
 * straight on to Check instead. Both end in SetStatus, whose Refresh redraws cells, digit buttons
 * and captions from `entered`, the selection and `checked`, so those must be up to date before it
 * is called. The selection has to stay inside the current board, since EnterDigit indexes with it
 * directly.
 */
#include "ui/PuzzleEntryScreen.h"

#include <algorithm>
#include <utility>

#include "engine/Backend.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "ui/MainScreen.h"
#include "ui/ScreenManager.h"
#include "engine/Accessible.h"
#include "core/Utilities.h"

namespace ui {

using puzzle::EnteredPuzzle;

namespace {

// The row stride of `cells`, whatever the size of the board in use.
constexpr int MaxSide = 9;
// The board's lines: between cells, and the wider ones between boxes.
constexpr float CellGap = 4.0f;
constexpr float BoxGap = 14.0f;

// Offset of cell k's near edge from the board's edge, along one side of `count` cells in
// boxes of `boxSide`.
float CellOffset(int k, int boxSide, float cellSide)
{
    const int boxGaps = k / boxSide;
    return static_cast<float>(k) * cellSide + static_cast<float>(k - boxGaps) * CellGap +
           static_cast<float>(boxGaps) * BoxGap;
}

// Inverse of CellOffset: the cell side at which `count` cells and their gaps fill boardSide
// exactly. For 9 cells in boxes of 3 on 936 units, two box gaps (28) and six cell gaps (24) leave
// 884, so a cell is about 98.2 wide.
float CellSide(int count, int boxSide, float boardSide)
{
    const int boxes = count / boxSide;
    return (boardSide - static_cast<float>(boxes - 1) * BoxGap - static_cast<float>(count - boxes) * CellGap) /
           static_cast<float>(count);
}

}  // namespace

// A missing page and one of another type both end as nullptr from the dynamic_cast. True means
// only that the page was shown: a text that PasteText refuses still returns true, with the reason
// in the status line.
bool PuzzleEntryScreen::OpenWith(std::string_view text)
{
    ScreenManager* screens = ScreenManager::Exists() ? ScreenManager::Instance() : nullptr;
    auto* page = screens != nullptr ? dynamic_cast<PuzzleEntryScreen*>(screens->GetScreenById(ScreenId)) : nullptr;
    if (page == nullptr)
        return false;
    screens->Show(std::string(ScreenId));
    page->PasteText(text);
    return true;
}

void PuzzleEntryScreen::Initialize()
{
    Refresh();
}

void PuzzleEntryScreen::Show(bool back, bool immediate)
{
    Screen::Show(back, immediate);
    Refresh();
}

// A position off the board is ignored, which keeps the selection valid for EnterDigit.
void PuzzleEntryScreen::SelectCell(int row, int col)
{
    const int size = entered.BoardSize();
    if (row < 0 || col < 0 || row >= size || col >= size)
        return;
    selectedRow = row;
    selectedCol = col;
    Refresh();
}

void PuzzleEntryScreen::MoveSelection(int rows, int cols)
{
    const int size = entered.BoardSize();
    // Clamped first, so a move past the edge stays on the edge cell instead of being rejected or
    // wrapping to the next row.
    SelectCell(std::clamp(selectedRow + rows, 0, size - 1), std::clamp(selectedCol + cols, 0, size - 1));
}

void PuzzleEntryScreen::EnterDigit(int digit)
{
    if (digit < 0 || digit > entered.BoardSize())
        return;
    // Givens are stored from 0, with -1 for an empty cell: digit 5 is stored as 4, and digit 0
    // becomes -1, which clears the cell.
    entered.givens[static_cast<std::size_t>(selectedRow)][static_cast<std::size_t>(selectedCol)] = digit - 1;
    Changed();
}

void PuzzleEntryScreen::ToggleSize()
{
    // The two sizes do not share givens, so switching starts from an empty board, and the
    // selection goes back to the first cell, which exists on both.
    entered = entered.BoardSize() == 9 ? EnteredPuzzle::Blank(2, 3) : EnteredPuzzle::Blank(3, 3);
    selectedRow = 0;
    selectedCol = 0;
    Changed();
}

void PuzzleEntryScreen::Clear()
{
    entered = EnteredPuzzle::Blank(entered.boxRows, entered.boxCols);
    Changed();
}

void PuzzleEntryScreen::Paste()
{
    engine::Scene* scene = GetScene();
    if (scene == nullptr)
        return;
    const std::string text = scene->GetBackend().ClipboardText();
    if (text.empty()) {
        // A browser asks the player first; the text then comes back as ctrl+V.
        scene->GetBackend().AskForClipboardText();
        SetStatus("The clipboard holds no text to paste.");
        return;
    }
    PasteText(text);
}

void PuzzleEntryScreen::PasteText(std::string_view text)
{
    core::Result<EnteredPuzzle> read = EnteredPuzzle::Parse(text);
    if (!read) {
        SetStatus(read.Error());
        return;
    }
    entered = std::move(read).Value();
    // The text decides the board size, so a 6×6 puzzle pasted over a 9×9 one pulls a selection at
    // row 8 back to row 5.
    selectedRow = std::min(selectedRow, entered.BoardSize() - 1);
    selectedCol = std::min(selectedCol, entered.BoardSize() - 1);
    checked.reset();
    Check();
}

void PuzzleEntryScreen::CheckOrPlay()
{
    if (checked) {
        Play();
    } else {
        Check();
    }
}

void PuzzleEntryScreen::Check()
{
    core::Result<game::CustomPuzzle> result = game::CustomPuzzle::FromEntered(entered);
    if (!result) {
        checked.reset();
        SetStatus(result.Error());
        return;
    }
    // Stored before SetStatus, because the Refresh inside it reads `checked` to caption the button
    // "Play" or "Check".
    checked = std::move(result).Value();
    SetStatus(checked->RatingSummary());
}

void PuzzleEntryScreen::Play()
{
    // Needs a value in `checked`, which CheckOrPlay has tested. The action carries its own copy of
    // the puzzle, so it does not depend on `checked`, which any edit resets.
    MainScreen::ConfirmNewGame(newGamePopupId, [puzzle = *checked] {
        if (game::GameManager* manager = game::GameManager::Instance())
            puzzle.Play(*manager);
    });
}

// A changed board has no verdict yet; a clash is said at once, since it costs nothing to find.
void PuzzleEntryScreen::Changed()
{
    checked.reset();
    const std::optional<std::string> clash = entered.Clash();
    SetStatus(clash ? *clash : std::string(Prompt));
}

void PuzzleEntryScreen::SetStatus(std::string text)
{
    status = std::move(text);
    Refresh();
}

void PuzzleEntryScreen::Refresh()
{
    LayOutCells();
    const int size = entered.BoardSize();
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        // With the fixed stride of nine, index 9 is row 1, column 0 on either board; on a 6×6
        // board indices 6 to 8 are therefore off the board and hidden.
        const int row = k / MaxSide;
        const int col = k % MaxSide;
        const bool onBoard = row < size && col < size;
        if (engine::SceneObject* mark = cells[static_cast<std::size_t>(k)].selectedMark.Get())
            mark->SetActive(onBoard && row == selectedRow && col == selectedCol);
        // Cells off the board get -1 like empty ones, so their text is blank and givens is never
        // read beyond the board's size.
        const int value = onBoard ? entered.givens[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : -1;
        if (engine::Text* digit = cells[static_cast<std::size_t>(k)].digit.Get()) {
            digit->SetText(value >= 0 ? std::to_string(value + 1) : std::string());
        }
        DescribeCell(k, row, col, value);
    }
    for (int d = 0; d < static_cast<int>(digitButtons.size()); ++d) {
        // Button d stands for digit d + 1, so a 6×6 board hides 7, 8 and 9.
        if (engine::SceneObject* button = digitButtons[static_cast<std::size_t>(d)].Get())
            button->SetActive(d < size);
    }
    if (engine::Text* text = statusText.Get())
        text->SetText(status);
    if (engine::Text* text = actionCaption.Get())
        text->SetText(checked ? "Play" : "Check");
    if (engine::Text* text = sizeCaption.Get())
        text->SetText(size == 9 ? "6\u00d76" : "9\u00d79");
}

// The cell as a screen reader says it, and the grid's row length.
void PuzzleEntryScreen::DescribeCell(int k, int row, int col, int value)
{
    engine::SceneObject* cell = cells[static_cast<std::size_t>(k)].object.Get();
    if (cell == nullptr) {
        return;
    }
    if (auto* accessible = cell->GetComponent<engine::Accessible>()) {
        accessible->SetName(core::Utilities::Format("Row {0}, column {1}, {2}", row + 1, col + 1,
                                                    value >= 0 ? std::to_string(value + 1) : std::string("empty")));
        accessible->SetSelected(row == selectedRow && col == selectedCol);
    }
    // The row length belongs to the parent object. It is set again with every cell, so it follows
    // a change of board size.
    if (cell->Parent() != nullptr) {
        if (auto* grid = cell->Parent()->GetComponent<engine::Accessible>()) {
            grid->SetColumns(entered.BoardSize());
        }
    }
}

// Cells of the board in use fill the square; the others are switched off.
void PuzzleEntryScreen::LayOutCells()
{
    const int size = entered.BoardSize();
    // Columns are grouped by the box's width and rows by its height, so cells need not be square:
    // with boxes of 2 rows by 3 columns on 936 units they are 151 across and about 149.3 down.
    const float across = CellSide(size, entered.boxCols, boardSide);
    const float down = CellSide(size, entered.boxRows, boardSide);
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        engine::SceneObject* cell = cells[static_cast<std::size_t>(k)].object.Get();
        if (cell == nullptr)
            continue;
        const int row = k / MaxSide;
        const int col = k % MaxSide;
        const bool onBoard = row < size && col < size;
        cell->SetActive(onBoard);
        if (!onBoard)
            continue;
        // Anchored and pivoted at the top-left corner.
        const float x = CellOffset(col, entered.boxCols, across);
        const float y = CellOffset(row, entered.boxRows, down);
        // The offset is measured from the top edge with y pointing up, so going down the board is
        // negative.
        cell->Transform().SetFixed({0.0f, 1.0f}, {across, down}, {x, -y});
    }
}

void PuzzleEntryScreen::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    engine::Scene* scene = GetScene();
    // Exists is tested before Instance is used, and keysBlocked before it is called, since calling
    // an empty std::function throws.
    if (scene == nullptr || !ScreenManager::Exists() || ScreenManager::Instance()->CurrentScreenId() != ScreenId ||
        (keysBlocked && keysBlocked()))
        return;
    // A copy: a key may change the scene (playing shows another screen).
    const std::vector<engine::KeyEvent> keys = scene->GetInput().KeysPressed();
    for (const engine::KeyEvent& key : keys) {
        HandleKey(key);
    }
}

void PuzzleEntryScreen::HandleKey(const engine::KeyEvent& key)
{
    if (key.ctrl && key.key == engine::Key::V) {
        Paste();
        return;
    }
    const int digit = engine::KeyDigit(key.key);
    // With ctrl or alt held, a digit key enters nothing and falls through to the switch, which has
    // no case for it.
    if (digit >= 0 && !key.ctrl && !key.alt) {
        EnterDigit(digit);
        return;
    }
    switch (key.key) {
    case engine::Key::Left: MoveSelection(0, -1); break;
    case engine::Key::Right: MoveSelection(0, 1); break;
    case engine::Key::Up: MoveSelection(-1, 0); break;
    case engine::Key::Down: MoveSelection(1, 0); break;
    case engine::Key::Backspace:
    case engine::Key::Delete: EnterDigit(0); break;
    case engine::Key::Return: CheckOrPlay(); break;
    default: break;
    }
}

}  // namespace ui
