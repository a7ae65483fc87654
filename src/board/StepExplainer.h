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
// sentence in the banner. The player then makes the move; the marks and the banner go with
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
    // The help on show, if any.
    const std::optional<StepHelp>& ShownHelp() const { return shown; }

private:
    void Show(StepHelp help);
    void Mark(bool on);

    engine::Ref<PuzzleBoard> board;
    std::optional<StepHelp> shown;
};

}  // namespace board
