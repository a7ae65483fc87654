/*
 * Builds the board part of the play screen: templates for cells, notes and number buttons, and the
 * fixed view around them. BuildBoardView places frame, cells, command row and number pad from the
 * top down, adding up shared constants, and lays the step banner over the pad. It then hands the
 * parts and templates to PuzzleBoard, BoardLayout and StepExplainer and connects the buttons.
 * Creation order matters throughout, because later children are drawn over earlier ones. BoardView
 * holds plain pointers into the tree under `parent` and owns nothing.
 */
#include "scene/BoardTemplates.h"

#include <memory>
#include <string>

#include "board/BoardLayout.h"
#include "board/NumberButton.h"
#include "board/NumberLock.h"
#include "board/PlayCommands.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "board/StepExplainer.h"
#include "engine/Accessible.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/WrappingRowLayoutGroup.h"
#include "monetization/CurrencyText.h"
#include "scene/NumberLockParts.h"
#include "scene/UiKit.h"
#include "services/ButtonSound.h"
#include "services/SoundIds.h"

namespace scene {

using namespace board;
using namespace monetization;
using namespace services;

namespace BoardTemplates {

namespace {

using engine::Alignment;
using engine::SceneObject;
using engine::Vec2;

constexpr float BoxBorderWidth = 5.0f;
constexpr float GridLineWidth = 2.0f;
// Equal to BoxBorderWidth, so the notes begin where a box border ends.
constexpr float NotesPadding = 5.0f;
// The cells, the command row, the number pad and the step banner all take this width, which keeps
// their sides in line.
constexpr float GridSide = 1080.0f - 2.0f * GridMargin;
constexpr float FramePadding = 6.0f;
constexpr float ControlRadius = 32.0f;
// Half the badge height of 52, which makes the badge a pill.
constexpr float BadgeRadius = 26.0f;
// The count under a number button's number.
constexpr float RemainingHeight = 40.0f;
// Wider than the step frame at the same inset, so the ring covers that frame when a cell shows
// both.
constexpr float RingWidth = 6.0f;
constexpr float RingInset = 4.0f;
constexpr float FrameWidth = 5.0f;
constexpr float ClashDotSide = 18.0f;
// The bar under a wrong number: a fraction of the cell's width, this thick, this far up.
constexpr float WrongMarkWidthFraction = 0.46f;
constexpr float WrongMarkHeight = 7.0f;
constexpr float WrongMarkLift = 14.0f;

// A hidden overlay filling the cell, under the notes and the number.
engine::Image* AddTint(SceneObject& cell, const char* name)
{
    SceneObject* tint = cell.CreateChild(name);
    tint->Transform().SetFill();
    auto* image = tint->AddComponent<engine::Image>();
    // Taps must reach the button on the cell's root, so the overlays, edges and marks in a cell
    // all switch raycasts off.
    image->SetRaycastTarget(false);
    // Switches off the whole object, not just the image, so showing the tint means activating its
    // owner.
    tint->SetActive(false);
    return image;
}

// A hidden outline-only frame `inset` inside the cell's edge.
engine::Image* AddFrame(SceneObject& cell, const char* name, float inset, float width)
{
    SceneObject* frame = cell.CreateChild(name);
    frame->Transform().SetFill(inset, inset, inset, inset);
    auto* image = frame->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    // Without this the frame would cover the cell's content instead of only outlining it.
    image->SetFilled(false);
    image->SetCornerRadius(8.0f);
    image->SetOutline(width, engine::Color());
    frame->SetActive(false);
    return image;
}

// A strip along one edge of its parent, `thickness` wide; the cell colours and shows it.
engine::Image* AddEdge(SceneObject& cell, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta)
{
    SceneObject* edge = cell.CreateChild(name);
    // The anchors span the edge, so a size delta of 0 along it means full length, and the other
    // component is the thickness. The pivot sits on the edge, which makes the strip grow inwards:
    // the left border has anchors {0, 0} and {0, 1}, pivot {0, 0.5} and delta {5, 0}.
    edge->Transform().SetAnchors(anchorMin, anchorMax);
    edge->Transform().SetPivot(pivot);
    edge->Transform().SetSizeDelta(sizeDelta);
    edge->Transform().SetAnchoredPosition({0.0f, 0.0f});
    auto* image = edge->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

// The ids join the cell's parts to named colours. The bar under a wrong number shares
// "number_incorrect" with the number itself, so the two match.
PuzzleBoardCell::ColorIds CellColorIds()
{
    PuzzleBoardCell::ColorIds ids;
    ids.clueTextColor = "number_clue";
    ids.placedTextColor = "number_placed";
    ids.hintGivenTextColor = "number_hint";
    ids.incorrectTextColor = "number_incorrect";
    ids.defaultColor = "cell_default";
    ids.selectedPrimaryColor = "cell_selected_primary";
    ids.selectedSecondaryColor = "cell_selected_secondary";
    ids.highlightedColor = "cell_highlighted";
    ids.boxBorderColor = "box_border";
    ids.gridLineColor = "grid_line";
    ids.noteTextColor = "note_text";
    ids.selectionRingColor = "selection_ring";
    ids.clashColor = "cell_clash";
    ids.clashMarkColor = "clash_mark";
    ids.wrongMarkColor = "number_incorrect";
    ids.stepHouseColor = "step_house";
    ids.stepPatternColor = "step_pattern";
    ids.stepPatternAltColor = "step_pattern_alt";
    ids.stepTargetColor = "step_target";
    ids.noteEmphasisColor = "note_emphasis";
    ids.noteEmphasisBackColor = "note_emphasis_disc";
    return ids;
}

std::unique_ptr<SceneObject> BuildCell()
{
    auto root = SceneObject::Create("cell");
    PuzzleBoardCell::Views views;
    // The background sits on the root itself, behind every child, and keeps its raycasts, unlike
    // the overlays.
    views.cellBackground = root->AddComponent<engine::Image>();
    root->AddComponent<engine::Button>();
    root->AddComponent<engine::Accessible>(engine::AccessibleRole::GridCell);

    views.clashTint = AddTint(*root, "clash");
    // After the clash tint, so the step tint lies on top when a cell has both.
    views.stepTint = AddTint(*root, "step");

    SceneObject* notes = root->CreateChild("notes");
    notes->Transform().SetFill();
    views.notesContainer = notes->AddComponent<engine::GridLayoutGroup>();
    views.notesContainer->SetPadding({NotesPadding, NotesPadding, NotesPadding, NotesPadding});
    views.notesContainer->SetChildAlignment(Alignment::MiddleCenter);

    SceneObject* number = root->CreateChild("number");
    number->Transform().SetFill();
    // No colour id is given here, because the text colour depends on the cell's state and comes
    // from the ids in CellColorIds.
    views.numberText = UiKit::Write(*number, "", 60.0f, nullptr, false);

    // Only left and top: the line between two cells is drawn by the right or lower one, so it is
    // not doubled.
    views.leftGridLine = AddEdge(*root, "grid_left", {0, 0}, {0, 1}, {0, 0.5f}, {GridLineWidth, 0});
    views.topGridLine = AddEdge(*root, "grid_top", {0, 1}, {1, 1}, {0.5f, 1}, {0, GridLineWidth});
    // Made after the grid lines, so that a box border covers the thinner line on the same edge.
    // All four sides exist, and the cell decides which ones show.
    views.leftBorder = AddEdge(*root, "border_left", {0, 0}, {0, 1}, {0, 0.5f}, {BoxBorderWidth, 0});
    views.rightBorder = AddEdge(*root, "border_right", {1, 0}, {1, 1}, {1, 0.5f}, {BoxBorderWidth, 0});
    views.topBorder = AddEdge(*root, "border_top", {0, 1}, {1, 1}, {0.5f, 1}, {0, BoxBorderWidth});
    views.bottomBorder = AddEdge(*root, "border_bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, BoxBorderWidth});

    SceneObject* wrong = root->CreateChild("wrong_mark");
    // Anchored from 0.27 to 0.73 of the width, so the bar grows with the cell; only its height and
    // lift are fixed.
    wrong->Transform().SetAnchors({0.5f - WrongMarkWidthFraction / 2.0f, 0.0f},
                                  {0.5f + WrongMarkWidthFraction / 2.0f, 0.0f});
    wrong->Transform().SetPivot({0.5f, 0.0f});
    wrong->Transform().SetSizeDelta({0.0f, WrongMarkHeight});
    wrong->Transform().SetAnchoredPosition({0.0f, WrongMarkLift});
    views.wrongMark = wrong->AddComponent<engine::Image>();
    views.wrongMark->SetCornerRadius(WrongMarkHeight / 2.0f);
    views.wrongMark->SetRaycastTarget(false);
    wrong->SetActive(false);

    SceneObject* dot = root->CreateChild("clash_dot");
    // Set 12 units in from the top and right edges, which keeps it clear of the box borders.
    dot->Transform().SetFixed({1.0f, 1.0f}, {ClashDotSide, ClashDotSide}, {-12.0f, -12.0f});
    views.clashDot = dot->AddComponent<engine::Image>();
    views.clashDot->SetCornerRadius(ClashDotSide / 2.0f);
    views.clashDot->SetRaycastTarget(false);
    dot->SetActive(false);

    // Frames come after the borders and marks, so none of those can hide them.
    views.stepFrame = AddFrame(*root, "step_target", RingInset, FrameWidth);
    // Last, so the ring is drawn over every highlight and border.
    views.selectionRing = AddFrame(*root, "selection_ring", RingInset, RingWidth);

    auto* cell = root->AddComponent<PuzzleBoardCell>();
    // The cell gets its views in one go, once all of them have been created.
    cell->SetViews(views);
    cell->SetColorIds(CellColorIds());
    return root;
}

std::unique_ptr<SceneObject> BuildNoteText()
{
    auto root = SceneObject::Create("note");
    // A note has no size of its own and fills whatever slot it is put in.
    root->Transform().SetFill();
    UiKit::Write(*root, "", 28.0f, nullptr, false);
    return root;
}

std::unique_ptr<SceneObject> BuildNumberButton()
{
    auto root = SceneObject::Create("number_button");
    UiKit::Paint(*root, "surface", ControlRadius);
    root->AddComponent<engine::Button>();
    // Named by its labels; pressed while its number is locked.
    root->AddComponent<engine::Accessible>(engine::AccessibleRole::Button)->SetPressed(false);
    root->AddComponent<engine::CanvasGroup>();
    SceneObject* label = root->CreateChild("number");
    // The bottom margin of 34 lifts the number above the count, whose strip runs from 8 to 48. The
    // two boxes overlap by 14 units, so changing either size can make the texts touch.
    label->Transform().SetFill(0.0f, RemainingHeight - 6.0f, 0.0f, 0.0f);
    engine::Text* text = UiKit::Write(*label, "", 76.0f, "number_button_text", true);
    SceneObject* remaining = root->CreateChild("remaining");
    remaining->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    remaining->Transform().SetPivot({0.5f, 0.0f});
    remaining->Transform().SetSizeDelta({0.0f, RemainingHeight});
    remaining->Transform().SetAnchoredPosition({0.0f, 8.0f});
    engine::Text* count = UiKit::Write(*remaining, "", 36.0f, "text_secondary", false);
    auto* button = root->AddComponent<NumberButton>();
    button->SetNumberText(text);
    button->SetRemainingText(count);
    AddNumberLockParts(*root);
    return root;
}

// A command: rounded surface button with a symbol above its caption.
engine::Button* AddCommand(SceneObject& row, const char* name, const char* symbol, const char* caption)
{
    SceneObject* object = row.CreateChild(name);
    UiKit::Paint(*object, "surface", ControlRadius);
    auto* button = object->AddComponent<engine::Button>();

    SceneObject* icon = object->CreateChild("icon");
    // Leaves the lower 54 units to the caption, whose box runs from 10 to 60. The object itself
    // gets no size here; the row's layout sets it.
    icon->Transform().SetFill(0.0f, 54.0f, 0.0f, 10.0f);
    UiKit::Write(*icon, symbol, 58.0f, "accent", false);

    SceneObject* label = object->CreateChild("caption");
    label->Transform().SetFixed({0.5f, 0.0f}, {220.0f, 50.0f}, {0.0f, 10.0f});
    UiKit::Write(*label, caption, 36.0f, "text_secondary", false);
    return button;
}

// A small pill at the top-right corner of a command; returns its label.
engine::Text* AddBadge(engine::Button& command, const char* name, const char* itemId, const char* textItemId,
                       engine::Image** background)
{
    SceneObject* badge = command.Owner().CreateChild(name);
    badge->Transform().SetFixed({1.0f, 1.0f}, {96.0f, 52.0f}, {-6.0f, -6.0f});
    // `itemId` may be nullptr, as for the notes badge: PuzzleBoard holds that badge's image along
    // with separate colour ids for on and off.
    engine::Image* image = UiKit::Paint(*badge, itemId, BadgeRadius);
    // The pill lies over the command's corner, and a tap there must still reach the command.
    image->SetRaycastTarget(false);
    // Only a caller that recolours the pill later needs the image; others pass nullptr.
    if (background != nullptr) {
        *background = image;
    }
    SceneObject* label = badge->CreateChild("label");
    label->Transform().SetFill();
    engine::Text* text = UiKit::Write(*label, "", 36.0f, textItemId, true);
    return text;
}

// The banner of an explained step across the grid's width, over the number pad: its
// sentence, wrapped, and a close mark; a tap anywhere on it closes it.
StepExplainer* AddStepBanner(SceneObject& root, float top)
{
    SceneObject* banner = root.CreateChild("step_banner");
    // Same width, height and top as the number pad, so the open banner covers the pad exactly.
    banner->Transform().SetFixed({0.5f, 1.0f}, {GridSide, NumberPadHeight}, {0.0f, -top});
    UiKit::Paint(*banner, "surface", ControlRadius);
    auto* button = banner->AddComponent<engine::Button>();
    SceneObject* edge = banner->CreateChild("edge");
    edge->Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    edge->Transform().SetPivot({0.0f, 0.5f});
    // A height delta of -40 leaves 20 units free at each end. The strip spans 18 to 28 from the
    // left, and the text starts at 48.
    edge->Transform().SetSizeDelta({10.0f, -40.0f});
    edge->Transform().SetAnchoredPosition({18.0f, 0.0f});
    UiKit::Paint(*edge, "step_target", 5.0f)->SetRaycastTarget(false);
    SceneObject* text = banner->CreateChild("text");
    // The right margin is the close mark's width plus 14, so the wrapped sentence cannot run under
    // it.
    text->Transform().SetFill(48.0f, 12.0f, MinControlSide + 14.0f, 12.0f);
    engine::Text* label = UiKit::Write(*text, "", 36.0f, "text_primary", false, Alignment::MiddleLeft);
    label->SetWrap(true);
    SceneObject* close = banner->CreateChild("close");
    close->Transform().SetFixed({1.0f, 0.5f}, {MinControlSide, MinControlSide}, {0.0f, 0.0f});
    UiKit::Write(*close, "\u2715", 44.0f, "text_secondary", false);

    // Sits on the root instead of the banner, because the banner is inactive while no step is
    // shown.
    auto* explainer = root.AddComponent<StepExplainer>();
    explainer->banner = banner;
    explainer->bannerText = label;
    engine::Ref<StepExplainer> target(explainer);
    button->AddListener([target] {
        if (StepExplainer* live = target.Get()) {
            live->Dismiss();
        }
    });
    banner->SetActive(false);
    return explainer;
}

// The pad sets limits instead of a button size, since the number of buttons varies with the board,
// up to 25. Buttons that would become narrower than MinControlSide wrap into a further row.
SceneObject* AddNumberPad(SceneObject& parent, float top)
{
    SceneObject* pad = parent.CreateChild("number_buttons");
    pad->Transform().SetFixed({0.5f, 1.0f}, {GridSide, NumberPadHeight}, {0.0f, -top});
    auto* layout = pad->AddComponent<engine::WrappingRowLayoutGroup>();
    layout->SetMinChildWidth(MinControlSide);
    layout->SetMaxRowHeight(NumberRowHeight);
    layout->SetSpacing({16.0f, NumberRowGap});
    return pad;
}

// Connects a button to a PuzzleBoard method without arguments. The listener keeps a Ref and checks
// it on each press, so a press that finds no board does nothing. Redo and Explain need their own
// listeners below, as they are not methods of PuzzleBoard.
template <typename Command>
void Wire(engine::Button* button, PuzzleBoard* board, Command command)
{
    engine::Ref<PuzzleBoard> target(board);
    button->AddListener([target, command] {
        if (PuzzleBoard* live = target.Get()) {
            (live->*command)();
        }
    });
}

// `top` is the distance from the parent's upper edge, hence the minus sign in the position.
SceneObject* AddRow(SceneObject& parent, const char* name, float top, float height, float spacing)
{
    SceneObject* row = parent.CreateChild(name);
    row->Transform().SetFixed({0.5f, 1.0f}, {GridSide, height}, {0.0f, -top});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    // The layout sets the width and height of its children, which is why AddCommand gives its
    // buttons no size.
    layout->SetControlChildSize(true, true);
    return row;
}

}  // namespace

// The template gets the builder function rather than a finished object. The other two templates
// work the same way.
engine::Template CellTemplate()
{
    return engine::Template("cell", BuildCell);
}

engine::Template NoteTextTemplate()
{
    return engine::Template("note", BuildNoteText);
}

engine::Template NumberButtonTemplate()
{
    return engine::Template("number_button", BuildNumberButton);
}

BoardView BuildBoardView(SceneObject& parent)
{
    BoardView view;
    view.root = parent.CreateChild("board");
    view.root->Transform().SetFill();
    view.board = view.root->AddComponent<PuzzleBoard>();
    PuzzleBoard& board = *view.board;

    SceneObject* frame = view.root->CreateChild("frame");
    // Larger than the grid by FramePadding on each side and starting that much higher, so an even
    // rim shows around the cells. It must be created before them or it would cover them.
    frame->Transform().SetFixed({0.5f, 1.0f}, {GridSide + 2 * FramePadding, GridSide + 2 * FramePadding},
                                {0.0f, -(GridMargin - FramePadding)});
    UiKit::Paint(*frame, "box_border", 14.0f);

    SceneObject* cells = view.root->CreateChild("cells");
    cells->Transform().SetFixed({0.5f, 1.0f}, {GridSide, GridSide}, {0.0f, -GridMargin});
    view.cellContainer = cells->AddComponent<engine::GridLayoutGroup>();
    cells->AddComponent<engine::Accessible>(engine::AccessibleRole::Grid, "Board");
    view.cellContainer->SetStartCorner(engine::GridLayoutGroup::Corner::UpperLeft);
    view.cellContainer->SetChildAlignment(Alignment::MiddleCenter);

    // Each block starts where the one above ends, plus RowGap. A change to GridMargin or GridSide
    // therefore moves everything below the grid along.
    const float controlsTop = GridMargin + GridSide + RowGap;
    // Seven commands: 12 units apart, each is 135 units wide (45 CSS px on a 360 px phone).
    SceneObject* controls = AddRow(*view.root, "controls", controlsTop, ControlRowHeight, 12.0f);
    view.notesButton = AddCommand(*controls, "notes_button", "\u270E", "Notes");
    view.eraseButton = AddCommand(*controls, "erase_button", "\u232B", "Erase");
    view.undoButton = AddCommand(*controls, "undo_button", "\u21B6", "Undo");
    view.redoButton = AddCommand(*controls, "redo_button", "\u21B7", "Redo");
    view.hintButton = AddCommand(*controls, "hint_button", "\u2605", "Hint");
    view.explainButton = AddCommand(*controls, "explain_button", "?", "Explain");
    view.toolsButton = AddCommand(*controls, "tools_button", "\u22EF", "More");
    // Receives the badge's background, which the board needs for switching between the notes_on
    // and notes_off colours.
    engine::Image* notesBadge = nullptr;
    board.noteOnOffText = AddBadge(*view.notesButton, "notes_badge", nullptr, "on_accent", &notesBadge);
    board.noteOnOffBkgImage = notesBadge;
    board.notesControl = view.notesButton->Owner().AddComponent<engine::Accessible>(engine::AccessibleRole::Button, "Notes");
    board.noteOnColorId = "notes_on";
    board.noteOffColorId = "notes_off";
    view.hintCountText = AddBadge(*view.hintButton, "hint_badge", "accent", "on_accent", nullptr);
    // Ties the label to the hints currency, so no code here has to write the number.
    view.hintCountText->Owner().AddComponent<CurrencyText>()->currencyId = PuzzleBoard::HintsCurrencyId;
    // Notes mode has no sound of its own; the other commands play theirs.
    view.notesButton->Owner().AddComponent<ButtonSound>(std::string(SoundIds::ButtonClick));

    const float numbersTop = controlsTop + ControlRowHeight + RowGap;
    view.numberButtonContainer = AddNumberPad(*view.root, numbersTop);
    // Created after the pad, at the same top, so that it is drawn over the number buttons.
    view.explainer = AddStepBanner(*view.root, numbersTop);
    view.layout = view.root->AddComponent<BoardLayout>();
    // The layout gets the constants used for placing the parts above, together with the parts
    // themselves, so both start from the same sizes.
    view.layout->metrics = {GridSide, GridMargin, FramePadding, ControlRowHeight, NumberPadHeight, NumberRowHeight, RowGap, 0.0f};
    view.layout->metrics.minControlSide = MinControlSide;
    view.layout->frame = frame;
    view.layout->cells = cells;
    view.layout->controls = controls;
    view.layout->numbers = view.numberButtonContainer;
    view.layout->banner = view.explainer->banner.Get();
    // The explainer is created without a board and must get one before the Explain button can be
    // of use.
    view.explainer->SetBoard(view.board);
    view.explainButton->Owner().AddComponent<ButtonSound>(std::string(SoundIds::ButtonClick));
    engine::Ref<StepExplainer> explainer(view.explainer);
    view.explainButton->AddListener([explainer] {
        if (StepExplainer* live = explainer.Get()) {
            live->Explain();
        }
    });

    // No cell or number button is created in this function. The board receives the templates along
    // with the containers meant for their copies.
    board.puzzleBoardCellTemplate = CellTemplate();
    board.noteTextTemplate = NoteTextTemplate();
    board.numberButtonTemplate = NumberButtonTemplate();
    board.puzzleBoardCellContainer = view.cellContainer;
    board.numberButtonContainer = view.numberButtonContainer;

    Wire(view.notesButton, view.board, &PuzzleBoard::ToggleNotes);
    Wire(view.eraseButton, view.board, &PuzzleBoard::Erase);
    Wire(view.undoButton, view.board, &PuzzleBoard::Undo);
    Wire(view.hintButton, view.board, &PuzzleBoard::Hint);
    board.numberLock = view.root->AddComponent<NumberLock>();
    // Stored in the board itself, so it refers back through a Ref. The result tells whether the
    // key was handled, and is false when the board is gone.
    board.moreKeys = [target = engine::Ref<PuzzleBoard>(view.board)](const engine::KeyEvent& key) {
        PuzzleBoard* live = target.Get();
        return live != nullptr && PlayCommands::HandleKey(*live, key);
    };
    engine::Ref<PuzzleBoard> redoTarget(view.board);
    // Goes through PlayCommands, which takes the board as an argument, so Wire does not fit.
    view.redoButton->AddListener([redoTarget] {
        if (PuzzleBoard* live = redoTarget.Get()) {
            PlayCommands::Redo(*live);
        }
    });
    return view;
}

}  // namespace BoardTemplates

}  // namespace scene
