/*
 * Builds a popup menu of board commands and connects the button that opens it. Each command row
 * closes the menu, then runs its action on the board; an action that reports failure puts a
 * sentence in the step explainer instead. The board, explainer and popup are held through
 * references that are checked at the tap, so the menu may outlive them. The number of marks
 * appears twice, as a badge on the opening button and in the caption of one row.
 */
#include "scene/PlayToolsTemplates.h"

#include <functional>

#include "board/MarkCountLabel.h"
#include "board/PlayCommands.h"
#include "board/PuzzleBoard.h"
#include "board/StepExplainer.h"
#include "engine/Accessible.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "scene/UiKit.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace scene {

using engine::SceneObject;
using engine::Vec2;

namespace PlayToolsTemplates {

namespace {

constexpr float PanelWidth = 900.0f;
constexpr float RowWidth = 800.0f;
// 140 canvas units are 46 CSS px on a 360 px wide phone.
constexpr float RowHeight = 140.0f;
// One row plus the gap under it: 140 + 24 = 164.
constexpr float RowStep = RowHeight + 24.0f;

using BoardAction = std::function<void(board::PuzzleBoard&, board::StepExplainer*)>;

// `y` is the offset of the row's top edge from the panel's top, so lower rows have more negative
// values. When `label` is given it receives the caption's text, or null if the button has no child
// called "label", and the caller has to check for that.
void AddMenuRow(SceneObject& panel, ui::Popup& popup, const char* name, const char* caption, float y,
                const BoardTemplates::BoardView& view, BoardAction action, engine::Text** label = nullptr)
{
    SceneObject* button =
        UiKit::TextButton(panel, name, caption, "surface_alt", "text_primary", UiKit::Top, {RowWidth, RowHeight}, {0.0f, y});
    if (label != nullptr) {
        *label = button->Find("label") != nullptr ? button->Find("label")->GetComponent<engine::Text>() : nullptr;
    }
    engine::Ref<ui::Popup> menu(&popup);
    engine::Ref<board::PuzzleBoard> target(view.board);
    engine::Ref<board::StepExplainer> explainer(view.explainer);
    // The action is copied into the listener, because the parameter is gone by the time of a tap.
    // The menu is told to hide before the action runs, and with false, unlike the Close button,
    // because choosing a command is not a cancel.
    UiKit::OnClick(*button, [menu, target, explainer, action] {
        if (ui::Popup* live = menu.Get()) {
            live->Hide(false);
        }
        if (board::PuzzleBoard* live = target.Get()) {
            action(*live, explainer.Get());
        }
    });
}

// The explainer may be null, either from the view or because it has gone since; the answer is then
// dropped.
void Say(board::StepExplainer* explainer, const char* sentence)
{
    if (explainer != nullptr) {
        explainer->ShowMessage(sentence);
    }
}

}  // namespace

// Call it once for a view: a second call would add another listener and another badge to the same
// button. The view's toolsButton must not be null.
void WireToolsButton(const BoardTemplates::BoardView& view)
{
    view.toolsButton->AddListener([] {
        if (ui::PopupManager* popups = ui::PopupManager::Instance()) {
            popups->Show(ToolsPopupId);
        }
    });

    SceneObject* badge = view.toolsButton->Owner().CreateChild("mark_badge");
    badge->Transform().SetFixed({1.0f, 1.0f}, {60.0f, 44.0f}, {-8.0f, -8.0f});
    UiKit::Paint(*badge, "accent", 22.0f)->SetRaycastTarget(false);
    // The counter sits on the button and is handed the badge and its label, so it does not depend
    // on the badge object being active.
    auto* count = view.toolsButton->Owner().AddComponent<board::MarkCountLabel>();
    count->board = view.board;
    count->badge = badge;
    count->label = UiKit::Label(*badge, "label", "", 28.0f, "on_accent", true);
}

ui::Popup* BuildToolsPopup(SceneObject& parent, const std::string& id, const DialogTemplates::Timing& timing,
                           const BoardTemplates::BoardView& view)
{
    WireToolsButton(view);
    SceneObject* object = UiKit::Fill(parent, id);
    // Untitled: named after the button that opens it.
    object->AddComponent<engine::Accessible>(engine::AccessibleRole::Dialog, "More");
    auto* popup = object->AddComponent<ui::Popup>();
    // Five rows of 164 between margins of 60 and 40 make the panel 920 units high. A sixth row
    // needs the 5 raised as well, since the rows are placed by the running `y` and do not stretch
    // the panel.
    SceneObject& panel = *DialogTemplates::BuildFrame(*object, *popup, {PanelWidth, 60.0f + 5 * RowStep + 40.0f},
                                                      timing.popupSeconds);
    float y = -60.0f;
    AddMenuRow(panel, *popup, "mark_button", "Mark", y, view, [](board::PuzzleBoard& board, board::StepExplainer* say) {
        if (!board::PlayCommands::AddMark(board)) {
            Say(say, "This position is marked already.");
        }
    });
    y -= RowStep;
    engine::Text* backLabel = nullptr;
    AddMenuRow(
        panel, *popup, "back_to_mark_button", "Back to mark", y, view,
        [](board::PuzzleBoard& board, board::StepExplainer* say) {
            if (!board::PlayCommands::BackToMark(board)) {
                Say(say, "There is no mark to go back to.");
            }
        },
        &backLabel);
    // This counter gets the row's own label and a caption instead of a badge, so that the count
    // can be shown along with the words.
    if (backLabel != nullptr) {
        auto* count = panel.Find("back_to_mark_button")->AddComponent<board::MarkCountLabel>();
        count->board = view.board;
        count->label = backLabel;
        count->caption = "Back to mark";
    }
    y -= RowStep;
    AddMenuRow(panel, *popup, "rewind_button", "Back to before the first mistake", y, view,
               [](board::PuzzleBoard& board, board::StepExplainer* say) {
                   if (!board::PlayCommands::RewindToBeforeFirstMistake(board)) {
                       Say(say, "No move so far was a mistake.");
                   }
               });
    y -= RowStep;
    AddMenuRow(panel, *popup, "fill_notes_button", "Fill notes", y, view,
               [](board::PuzzleBoard& board, board::StepExplainer*) { board::PlayCommands::FillNotes(board); });
    y -= RowStep;
    SceneObject* close = UiKit::TextButton(panel, "close_button", "Close", "surface", "text_secondary", UiKit::Top,
                                           {RowWidth, RowHeight}, {0.0f, y});
    engine::Ref<ui::Popup> menu(popup);
    UiKit::OnClick(*close, [menu] {
        if (ui::Popup* live = menu.Get()) {
            live->Hide(true);
        }
    });
    return popup;
}

}  // namespace PlayToolsTemplates

}  // namespace scene
