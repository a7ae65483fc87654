#include "board/PuzzleBoardCell.h"

#include <algorithm>
#include <string>

#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "services/ObjectPool.h"
#include "services/ThemeManager.h"

void PuzzleBoardCell::SetBlank()
{
    number = -1;
    if (views.numberText != nullptr) {
        views.numberText->SetText("");
    }
}

void PuzzleBoardCell::SetNumber(int value)
{
    number = value;
    if (views.numberText != nullptr) {
        views.numberText->SetText(std::to_string(value));
    }
}

void PuzzleBoardCell::SetTextClue()
{
    SetTextColor(colorIds.clueTextColor);
}

void PuzzleBoardCell::SetTextPlaced()
{
    SetTextColor(colorIds.placedTextColor);
}

void PuzzleBoardCell::SetTextHint()
{
    SetTextColor(colorIds.hintGivenTextColor);
}

void PuzzleBoardCell::SetTextIncorrect()
{
    SetTextColor(colorIds.incorrectTextColor);
}

void PuzzleBoardCell::SetUnselected()
{
    SetBackgroundColor(colorIds.defaultColor);
}

void PuzzleBoardCell::SetSelectedPrimary()
{
    SetBackgroundColor(colorIds.selectedPrimaryColor);
}

void PuzzleBoardCell::SetSelectedSecondary()
{
    SetBackgroundColor(colorIds.selectedSecondaryColor);
}

void PuzzleBoardCell::SetHighlighted()
{
    SetBackgroundColor(colorIds.highlightedColor);
}

void PuzzleBoardCell::SetBorders(bool left, bool right, bool top, bool bottom)
{
    ShowPart(views.leftBorder, left, colorIds.boxBorderColor);
    ShowPart(views.rightBorder, right, colorIds.boxBorderColor);
    ShowPart(views.topBorder, top, colorIds.boxBorderColor);
    ShowPart(views.bottomBorder, bottom, colorIds.boxBorderColor);
}

void PuzzleBoardCell::SetGridLines(bool left, bool top)
{
    ShowPart(views.leftGridLine, left, colorIds.gridLineColor);
    ShowPart(views.topGridLine, top, colorIds.gridLineColor);
}

// The slot grid takes the container's laid-out size, so a notes container that fills its
// cell follows whatever size the board gives the cell.
void PuzzleBoardCell::SetupNotesContainer(int boxRows, int boxCols)
{
    if (views.notesContainer == nullptr || boxRows <= 0 || boxCols <= 0) {
        return;
    }
    engine::GridLayoutGroup& grid = *views.notesContainer;
    const engine::Vec2 size = grid.Transform().Size();
    const engine::Padding& padding = grid.GetPadding();
    const engine::Vec2 slotSize{(size.x - padding.left - padding.right) / static_cast<float>(boxCols),
                                (size.y - padding.top - padding.bottom) / static_cast<float>(boxRows)};
    grid.SetCellSize(slotSize);
    // The column count is fixed as well: a row of boxCols slots must never wrap because
    // the divided width came out a hair too wide.
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, boxCols);

    const int wanted = boxRows * boxCols;
    const int slotCount = std::max(wanted, static_cast<int>(noteTextObjs.size()));
    for (int i = 0; i < slotCount; ++i) {
        if (i < wanted) {
            if (i >= static_cast<int>(noteTextObjs.size())) {
                noteTextObjs.push_back(grid.Owner().CreateChild("text_obj"));
            }
            noteTextObjs[static_cast<std::size_t>(i)]->SetActive(true);
        } else {
            noteTextObjs[static_cast<std::size_t>(i)]->SetActive(false);
        }
    }

    noteFontSize = std::max(1.0f, std::min(slotSize.x, slotSize.y) * NoteTextFraction);
    if (views.numberText != nullptr) {
        const engine::Vec2 cellSize = Transform().Size();
        views.numberText->SetFontSize(std::max(1.0f, std::min(cellSize.x, cellSize.y) * NumberTextFraction));
    }
}

engine::SceneObject* PuzzleBoardCell::SlotFor(int noteNumber) const
{
    const int slot = noteNumber - 1;
    if (slot < 0 || slot >= static_cast<int>(noteTextObjs.size())) {
        return nullptr;
    }
    return noteTextObjs[static_cast<std::size_t>(slot)];
}

void PuzzleBoardCell::AddNote(int noteNumber, ObjectPool& notesPool)
{
    engine::SceneObject* slot = SlotFor(noteNumber);
    if (slot == nullptr) {
        return;
    }
    engine::Text* label = notesPool.GetObject<engine::Text>(*slot);
    if (label == nullptr) {
        return;
    }
    label->SetText(std::to_string(noteNumber));
    label->SetFontSize(noteFontSize);
    label->SetColor(GetThemeColor(colorIds.noteTextColor));
}

void PuzzleBoardCell::RemoveNote(int noteNumber)
{
    engine::SceneObject* slot = SlotFor(noteNumber);
    if (slot == nullptr || slot->ChildCount() != 1) {
        return;
    }
    ObjectPool::ReturnObjectToPool(*slot->Child(0));
}

void PuzzleBoardCell::RemoveAllNotes()
{
    const int slotCount = static_cast<int>(noteTextObjs.size());
    for (int n = 1; n <= slotCount; ++n) {
        RemoveNote(n);
    }
}

engine::Color PuzzleBoardCell::GetThemeColor(const std::string& itemId)
{
    engine::Color color;
    const ThemeManager* themes = ThemeManager::Instance();
    if (themes == nullptr || !themes->GetItemColor(itemId, color)) {
        color = engine::Color();  // opaque white for an id the theme does not have
    }
    return color;
}

void PuzzleBoardCell::SetTextColor(const std::string& itemId)
{
    if (views.numberText != nullptr) {
        views.numberText->SetColor(GetThemeColor(itemId));
    }
}

void PuzzleBoardCell::SetBackgroundColor(const std::string& itemId)
{
    if (views.cellBackground != nullptr) {
        views.cellBackground->SetColor(GetThemeColor(itemId));
    }
}

void PuzzleBoardCell::ShowPart(engine::Image* part, bool visible, const std::string& itemId)
{
    if (part == nullptr) {
        return;
    }
    part->Owner().SetActive(visible);
    if (visible) {
        part->SetColor(GetThemeColor(itemId));
    }
}
