/*
 * Paints one board cell: requests for a number, a background, a help mark or a note become changes
 * to the parts held in `views`, and a part that is null is skipped. Colours are looked up while
 * painting, so a new theme shows only when the painting call is made again. Notes live in slots
 * that SetupNotesContainer creates from the laid-out size, so it has to run before AddNote can
 * show anything. A note's label is a pooled child of its slot, and the slot's child count is what
 * tells the other methods whether the note is there.
 */
#include "board/PuzzleBoardCell.h"

#include <algorithm>
#include <string>

#include "engine/Accessible.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "services/ObjectPool.h"
#include "services/ThemeManager.h"

namespace board {

using namespace services;

void PuzzleBoardCell::SetBlank()
{
    // The stored number is kept even when the cell has no text part, so Number() does not depend
    // on the view. Notes and text colour stay as they were.
    number = -1;
    if (views.numberText != nullptr) {
        views.numberText->SetText("");
    }
}

void PuzzleBoardCell::SetNumber(int value)
{
    // Only the digits change here; the colour comes from a separate SetText... call for clue,
    // placed, hint or incorrect.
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

void PuzzleBoardCell::SetSelectionRing(bool shown)
{
    // The ring and the selected state for assistive technology change together, so what is seen
    // and what is announced agree.
    ShowPart(views.selectionRing, shown, colorIds.selectionRingColor);
    if (auto* accessible = GetComponent<engine::Accessible>()) {
        accessible->SetSelected(shown);
    }
}

void PuzzleBoardCell::SetAccessibleName(std::string name)
{
    if (auto* accessible = GetComponent<engine::Accessible>()) {
        accessible->SetName(std::move(name));
    }
}

void PuzzleBoardCell::SetClashMark(bool shown)
{
    ShowPart(views.clashTint, shown, colorIds.clashColor);
    ShowPart(views.clashDot, shown, colorIds.clashMarkColor);
}

void PuzzleBoardCell::SetWrongMark(bool shown)
{
    ShowPart(views.wrongMark, shown, colorIds.wrongMarkColor);
}

void PuzzleBoardCell::SetStepMark(StepMark mark)
{
    // The house colour also falls out for None, which does no harm: ShowPart returns before
    // looking up a colour when the part is hidden.
    const std::string& color = mark == StepMark::Pattern      ? colorIds.stepPatternColor
                               : mark == StepMark::PatternAlt ? colorIds.stepPatternAltColor
                                                              : colorIds.stepHouseColor;
    ShowPart(views.stepTint, mark != StepMark::None, color);
}

void PuzzleBoardCell::SetStepTarget(bool shown)
{
    ShowPart(views.stepFrame, shown, colorIds.stepTargetColor);
}

void PuzzleBoardCell::SetStepOrder(int order)
{
    // The label is made by the first positive order, so clearing marks on a cell that was never
    // part of a chain creates nothing.
    if (stepOrderText == nullptr) {
        if (order <= 0) {
            return;
        }
        engine::SceneObject* label = Owner().CreateChild("step_order");
        label->Transform().SetFill(6.0f, 0.0f, 0.0f, 2.0f);
        stepOrderText = label->AddComponent<engine::Text>();
        stepOrderText->SetAlignment(engine::Alignment::UpperLeft);
        stepOrderText->SetBold(true);
        stepOrderText->SetRaycastTarget(false);
    }
    stepOrderText->Owner().SetActive(order > 0);
    if (order <= 0) {
        return;
    }
    // Size and colour are set on each showing, so the label follows a resized cell or a new theme:
    // a cell 100 high gives a font size of 30.
    stepOrderText->SetFontSize(Owner().Transform().Size().y * 0.3f);
    stepOrderText->SetColor(GetThemeColor(colorIds.stepTargetColor));
    stepOrderText->SetText(std::to_string(order));
}

void PuzzleBoardCell::EmphasiseNote(int noteNumber)
{
    if (noteNumber == emphasisedNote) {
        return;
    }
    const int previous = emphasisedNote;
    // Must be set before the repaints, since PaintNote compares against it. Going from 3 to 5,
    // note 3 turns plain and note 5 bold; a previous value of -1 has no slot and is skipped.
    emphasisedNote = noteNumber;
    PaintNote(previous);
    PaintNote(noteNumber);
}

// A note's label and the disc behind it, as the emphasis asks; nothing for a slot without
// a label.
void PuzzleBoardCell::PaintNote(int noteNumber)
{
    engine::SceneObject* slot = SlotFor(noteNumber);
    if (slot == nullptr) {
        return;
    }
    // The disc is a component of the slot itself, not a child, so exactly one child means the
    // label is present.
    engine::Text* label = slot->ChildCount() == 1 ? slot->Child(0)->GetComponent<engine::Text>() : nullptr;
    const bool emphasised = label != nullptr && noteNumber == emphasisedNote;
    if (auto* disc = slot->GetComponent<engine::Image>()) {
        // Without a label the disc goes off too, which is how RemoveNote clears it.
        disc->SetEnabled(emphasised);
        if (emphasised) {
            const engine::Vec2 size = slot->Transform().Size();
            // Half the shorter side rounds the corners fully: a 30 by 40 slot gets a radius of 15.
            disc->SetCornerRadius(std::min(size.x, size.y) / 2.0f);
            disc->SetColor(GetThemeColor(colorIds.noteEmphasisBackColor));
        }
    }
    if (label != nullptr) {
        // Written in both cases, so a label that was bold earlier goes back to plain.
        label->SetBold(emphasised);
        label->SetColor(GetThemeColor(emphasised ? colorIds.noteEmphasisColor : colorIds.noteTextColor));
    }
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
    // A zero row or column count would divide by zero below; the cell then keeps its previous
    // layout.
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
    // Runs over surplus slots as well, because slots are kept for reuse. After a 3 by 3 box, a 2
    // by 3 box wants 6, so slots 0 to 5 are active and 6 to 8 are switched off.
    const int slotCount = std::max(wanted, static_cast<int>(noteTextObjs.size()));
    for (int i = 0; i < slotCount; ++i) {
        if (i < wanted) {
            if (i >= static_cast<int>(noteTextObjs.size())) {
                engine::SceneObject* slot = grid.Owner().CreateChild("text_obj");
                // The disc of an emphasised note, behind its label; off until then.
                auto* disc = slot->AddComponent<engine::Image>();
                disc->SetRaycastTarget(false);
                disc->SetEnabled(false);
                // Appending in order keeps note n at index n - 1, which SlotFor relies on.
                noteTextObjs.push_back(slot);
            }
            noteTextObjs[static_cast<std::size_t>(i)]->SetActive(true);
        } else {
            noteTextObjs[static_cast<std::size_t>(i)]->SetActive(false);
        }
    }

    // The board may have taken the labels back into its pool behind the cell's back (a
    // rebuild), so no disc is trusted to match a label any more.
    emphasisedNote = -1;
    for (engine::SceneObject* slot : noteTextObjs) {
        if (auto* disc = slot->GetComponent<engine::Image>()) {
            disc->SetEnabled(false);
        }
    }

    // The notes never go under the smallest text the game draws, as far as the slot holds it
    // (up to the larger notes' size): pencil marks too small to read are what players
    // complain of first.
    const float slotSide = std::min(slotSize.x, slotSize.y);
    // With normal notes, a slot side of 60 gives 51; a side of 40 gives 34, raised to the minimum
    // of 36; a side of 20 gives 17, raised only to 23 because the slot cannot hold 36. The floor
    // of 1 covers a container without a size yet. Labels already in slots are not resized: AddNote
    // applies the new size.
    const float fraction = largerNotes ? LargerNoteTextFraction : NoteTextFraction;
    const float least = std::min(MinNoteTextSize, slotSide * LargerNoteTextFraction);
    noteFontSize = std::max({1.0f, slotSide * fraction, least});
    if (views.numberText != nullptr) {
        const engine::Vec2 cellSize = Transform().Size();
        views.numberText->SetFontSize(std::max(1.0f, std::min(cellSize.x, cellSize.y) * NumberTextFraction));
    }
}

// Maps note 1 to slot 0. Zero, -1 (no emphasis) and numbers past the last created slot give
// nullptr, so callers need no range check of their own.
engine::SceneObject* PuzzleBoardCell::SlotFor(int noteNumber) const
{
    const int slot = noteNumber - 1;
    if (slot < 0 || slot >= static_cast<int>(noteTextObjs.size())) {
        return nullptr;
    }
    return noteTextObjs[static_cast<std::size_t>(slot)];
}

// Borrows a label from the pool into the note's slot. The slot must be empty beforehand: with two
// labels in it, the single child that PaintNote and RemoveNote look for is no longer found.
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
    // Comes last because it finds the label through the slot. It also restores the emphasis if
    // this note is the emphasised one.
    PaintNote(noteNumber);
}

void PuzzleBoardCell::RemoveNote(int noteNumber)
{
    engine::SceneObject* slot = SlotFor(noteNumber);
    if (slot == nullptr || slot->ChildCount() != 1) {
        return;
    }
    ObjectPool::ReturnObjectToPool(*slot->Child(0));
    // Repainting after the label has left turns the disc off. `emphasisedNote` is kept, so adding
    // the note again brings the emphasis back.
    PaintNote(noteNumber);
}

void PuzzleBoardCell::RemoveAllNotes()
{
    const int slotCount = static_cast<int>(noteTextObjs.size());
    // Counts note numbers, not slot indexes, hence from 1; RemoveNote passes over empty slots.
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

// An outline-only part (a frame) takes the colour as its outline's.
void PuzzleBoardCell::ShowPart(engine::Image* part, bool visible, const std::string& itemId)
{
    if (part == nullptr) {
        return;
    }
    // This switches the part's whole object, so each part needs an object of its own; anything
    // sharing it would vanish as well.
    part->Owner().SetActive(visible);
    // A hidden part keeps its old colour, which is looked up afresh the next time it is shown.
    if (!visible) {
        return;
    }
    if (part->Filled()) {
        part->SetColor(GetThemeColor(itemId));
    } else {
        part->SetOutline(part->OutlineWidth(), GetThemeColor(itemId));
    }
}

}  // namespace board
