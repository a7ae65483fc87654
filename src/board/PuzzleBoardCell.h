#pragma once

#include <string>
#include <vector>

#include "board/ClickableListItem.h"
#include "engine/Color.h"

namespace engine {
class GridLayoutGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace services {
class ObjectPool;
}

namespace board {

// One cell of the board: a big number or a grid of notes shaped like a box, a background in
// one of four selection states, thick box borders and thin grid lines. Every colour is a
// theme item id looked up in the active theme each time it is applied, so a cell never
// holds a colour of its own. The board drives it; it never reads the puzzle.
class PuzzleBoardCell : public ClickableListItem {
public:
    // The cell's parts, inside its own object tree (set by the template that builds it).
    struct Views {
        engine::Text* numberText = nullptr;
        engine::Image* cellBackground = nullptr;
        engine::GridLayoutGroup* notesContainer = nullptr;
        engine::Image* leftBorder = nullptr;
        engine::Image* rightBorder = nullptr;
        engine::Image* topBorder = nullptr;
        engine::Image* bottomBorder = nullptr;
        engine::Image* leftGridLine = nullptr;
        engine::Image* topGridLine = nullptr;
        // Help marks drawn over the background state (each on its own object, shown or
        // hidden): a frame around the selected cell; a tint and a corner dot on a cell
        // whose number clashes with a wrong number; a bar under a wrong number, so colour
        // is not its only cue; the tint and the frame of an explained step.
        engine::Image* selectionRing = nullptr;
        engine::Image* clashTint = nullptr;
        engine::Image* clashDot = nullptr;
        engine::Image* wrongMark = nullptr;
        engine::Image* stepTint = nullptr;
        engine::Image* stepFrame = nullptr;
    };
    // Theme item ids; an empty or unknown id paints opaque white.
    struct ColorIds {
        std::string clueTextColor;
        std::string placedTextColor;
        std::string hintGivenTextColor;
        std::string incorrectTextColor;
        std::string defaultColor;
        std::string selectedPrimaryColor;
        std::string selectedSecondaryColor;
        std::string highlightedColor;
        // The borders and grid lines, applied whenever they are shown; the note labels,
        // applied whenever a note is added.
        std::string boxBorderColor;
        std::string gridLineColor;
        std::string noteTextColor;
        // The help marks' colours (see Views); an emphasised note's text and disc.
        std::string selectionRingColor;
        std::string clashColor;
        std::string clashMarkColor;
        std::string wrongMarkColor;
        std::string stepHouseColor;
        std::string stepPatternColor;
        std::string stepPatternAltColor;
        std::string stepTargetColor;
        std::string noteEmphasisColor;
        std::string noteEmphasisBackColor;
    };

    // How an explained step marks a cell: a cell of the house the reasoning runs in, or one
    // of the cells that make the pattern (PatternAlt: in a colouring's second colour).
    enum class StepMark { None, House, Pattern, PatternAlt };

    // Number and note sizes as fractions of the cell's and the note slot's height.
    static constexpr float NumberTextFraction = 0.6f;
    static constexpr float NoteTextFraction = 0.85f;
    // With the "Larger notes" setting: the digits fill their slot (a digit's ink is about
    // three quarters of its font size, so neighbours still do not touch).
    static constexpr float LargerNoteTextFraction = 1.15f;
    // The least note size while the slot holds it: 12 CSS px on a 360 px wide phone, where a
    // 9×9 grid's note slots are a little larger.
    static constexpr float MinNoteTextSize = 36.0f;

    void SetViews(const Views& value) { views = value; }
    const Views& GetViews() const { return views; }
    void SetColorIds(ColorIds value) { colorIds = std::move(value); }
    const ColorIds& GetColorIds() const { return colorIds; }

    // The number shown, -1 when none.
    int Number() const { return number; }
    void SetBlank();
    void SetNumber(int value);

    void SetTextClue();
    void SetTextPlaced();
    void SetTextHint();
    void SetTextIncorrect();

    void SetUnselected();
    void SetSelectedPrimary();
    void SetSelectedSecondary();
    void SetHighlighted();

    // --- help marks; none of them changes the background state above.
    void SetSelectionRing(bool shown);
    void SetClashMark(bool shown);
    void SetWrongMark(bool shown);
    void SetStepMark(StepMark mark);
    // The frame of a cell the step changes (its placement or its eliminations).
    void SetStepTarget(bool shown);
    // A small number in the cell's corner: its place in an explained chain (from 1); 0
    // hides it.
    void SetStepOrder(int order);
    // The note equal to `noteNumber` is drawn bold on a disc, now and whenever it is added
    // again; -1 emphasises none.
    void EmphasiseNote(int noteNumber);
    int EmphasisedNote() const { return emphasisedNote; }

    // What a screen reader says of the cell (see CellDescription).
    void SetAccessibleName(std::string name);

    void SetBorders(bool left, bool right, bool top, bool bottom);
    void SetGridLines(bool left, bool top);

    // Shapes the notes grid as boxRows rows of boxCols slots inside the notes container's
    // current rect, and sizes the number and note texts to the cell. Call after the cell
    // has its size (the board takes it from the pool into the laid-out grid first).
    void SetupNotesContainer(int boxRows, int boxCols);
    // Applies from the next SetupNotesContainer.
    void SetLargerNotes(bool value) { largerNotes = value; }
    // Note n sits in slot n - 1; numbers beyond the active slots are ignored.
    void AddNote(int noteNumber, services::ObjectPool& notesPool);
    void RemoveNote(int noteNumber);
    void RemoveAllNotes();

    // Slot i holds the label of note i + 1; slots beyond boxRows * boxCols stay inactive.
    const std::vector<engine::SceneObject*>& NoteTextObjs() const { return noteTextObjs; }

private:
    static engine::Color GetThemeColor(const std::string& itemId);
    void SetTextColor(const std::string& itemId);
    void SetBackgroundColor(const std::string& itemId);
    static void ShowPart(engine::Image* part, bool visible, const std::string& itemId);
    engine::SceneObject* SlotFor(int noteNumber) const;
    void PaintNote(int noteNumber);

    Views views;
    ColorIds colorIds;
    std::vector<engine::SceneObject*> noteTextObjs;
    float noteFontSize = 24.0f;
    int number = -1;
    int emphasisedNote = -1;
    bool largerNotes = false;
    engine::Text* stepOrderText = nullptr;  // made on first use
};

}  // namespace board
