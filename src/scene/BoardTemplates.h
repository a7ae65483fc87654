#pragma once

#include "engine/Template.h"

namespace engine {
class Button;
class GridLayoutGroup;
class SceneObject;
class Text;
}  // namespace engine
namespace board {
class BoardLayout;
class PuzzleBoard;
class StepExplainer;
}  // namespace board

namespace scene {

// The board's scene pieces, in the 1080×1920 reference canvas: the cell, the note label and
// the number button templates the board's pools clone, and the whole board view (grid,
// command row, number row) with its PuzzleBoard wired to them. Colours are theme item ids
// throughout; cells look theirs up at every repaint, the static parts follow the theme
// through theme components.
namespace BoardTemplates {

// Heights of the board view's rows below the grid, and the gaps (canvas units).
// A control is at least 132 units each way: 44 CSS px on a 360 px wide phone. The number
// buttons wrap into as many rows as that takes (two for nine numbers), in a pad of two rows'
// height; one row alone is no taller than NumberRowHeight.
inline constexpr float GridMargin = 30.0f;
inline constexpr float MinControlSide = 132.0f;
inline constexpr float ControlRowHeight = 140.0f;
inline constexpr float NumberRowHeight = 150.0f;
inline constexpr float NumberRowGap = 16.0f;
inline constexpr float NumberPadHeight = 2.0f * MinControlSide + NumberRowGap;
inline constexpr float RowGap = 24.0f;

// One cell: background (the cell's button), number, notes grid, borders and grid lines.
engine::Template CellTemplate();
// One note label (the cell sizes and colours it when it is added).
engine::Template NoteTextTemplate();
// One number button: rounded surface with a bold number.
engine::Template NumberButtonTemplate();

// What BuildBoardView made, for the screen that hosts it.
struct BoardView {
    engine::SceneObject* root = nullptr;
    board::PuzzleBoard* board = nullptr;
    engine::GridLayoutGroup* cellContainer = nullptr;
    engine::SceneObject* numberButtonContainer = nullptr;
    engine::Button* notesButton = nullptr;
    engine::Button* eraseButton = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* redoButton = nullptr;
    // Opens the menu of the less frequent play tools (PlayToolsTemplates).
    engine::Button* toolsButton = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Button* explainButton = nullptr;
    board::StepExplainer* explainer = nullptr;
    // The hint button's badge label; it shows the "hints" amount.
    engine::Text* hintCountText = nullptr;
    // Arranges the grid and the rows by the parent's shape; the host gives it the height
    // its area has in the reference layout.
    board::BoardLayout* layout = nullptr;
};

// Builds the view as a child "board" of `parent` filling it: the square grid at the top
// (as wide as the parent allows, less GridMargin on each side), the command row (notes with
// its ON/OFF badge, erase, undo, redo, hint with the hint count, explain, and More, which
// PlayToolsTemplates wires to its menu), the number row (a long press on a number locks
// it: the board's NumberLock), and
// over the number pad the banner of an explained step (hidden until then; a tap closes it):
// the grid and the commands, Explain among them, stay in sight while it shows. A BoardLayout
// on the root arranges them all for other shapes of the parent. The
// commands are wired to the board. The board still needs Initialize (the game manager
// calls it) once the view is in the scene.
BoardView BuildBoardView(engine::SceneObject& parent);

}  // namespace BoardTemplates

}  // namespace scene
