#pragma once

#include <optional>
#include <string>

#include "board/StepHelp.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace board {

class PuzzleBoard;

// "Explain the next step" on the board: finds the help for the position (a wrong number
// first, else the simplest logical step), takes one hint for it through the currency
// manager, marks the house, the pattern and the cells the step changes, and shows its
// sentence in the banner. A logical step comes in stages, one per tap on Explain, all for
// that one hint: where to look (the technique and one house), then the pattern (a
// colouring in its two colours, a chain numbered), the cells to change and the sentence,
// and last the step applied for the player as one undo step. The player then makes the move; the marks and the banner go with
// the next change of the board or a tap on the banner. A refused spend shows the
// not-enough-hints popup (the currency manager opens it) and nothing else; a position
// without a step costs nothing.
class StepExplainer : public engine::Component {
public:
    static constexpr const char* HintsCurrencyId = "hints";

    // --- scene values
    engine::Ref<engine::SceneObject> banner;
    engine::Ref<engine::Text> bannerText;
    // The board explained (on the same scene); subscribes to its changes.
    void SetBoard(PuzzleBoard* value);

    void Explain();
    // Shows a plain sentence in the banner, marking nothing (a play tool's answer, such as
    // there being no mistake to go back to); it goes as an explained step does.
    void ShowMessage(const std::string& sentence);
    void Dismiss();
    bool IsShowing() const { return shown.has_value(); }
    // While covered (the paused panel over the board) the banner is hidden; it shows again
    // when uncovered, if the step is still on show.
    void SetCovered(bool value);
    // The help on show, if any.
    const std::optional<StepHelp>& ShownHelp() const { return shown; }
    // The stage of a step on show: the first look, or its whole pattern.
    enum class Stage { WhereToLook, Pattern };
    Stage ShownStage() const { return stage; }

private:
    void Show(StepHelp help, Stage first);
    void ShowStage(Stage next);
    void ApplyShownStep();
    static bool IsSameStep(const StepHelp& a, const StepHelp& b);
    void Mark(bool on);

    Stage stage = Stage::Pattern;

    engine::Ref<PuzzleBoard> board;
    std::optional<StepHelp> shown;
    bool covered = false;
};

}  // namespace board
