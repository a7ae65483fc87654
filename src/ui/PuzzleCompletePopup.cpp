/*
 * Fills the solved-puzzle summary from a positional list of std::any values at each opening, and
 * later shares one of them. Each position is read by index with a fallback, so a short, absent or
 * mistyped input still gives a complete panel. The result line is kept in resultLine, because
 * ShareResult runs after the input is gone.
 */
#include "ui/PuzzleCompletePopup.h"

#include <string>

#include "core/Utilities.h"
#include "engine/Backend.h"
#include "engine/Scene.h"
#include "game/GameManager.h"

namespace ui {

using namespace core;
using namespace game;

namespace {

// The element of the type asked for, or the fallback when the input is shorter or holds
// another type (a caller's mistake must not take the game down).
template <typename T>
T ElementOr(const std::vector<std::any>* inData, std::size_t index, T fallback)
{
    if (inData == nullptr || index >= inData->size())
        return fallback;
    // The pointer form of any_cast gives nullptr instead of throwing, and the type must match
    // exactly: a double where a float is read yields the fallback.
    const T* value = std::any_cast<T>(&(*inData)[index]);
    return value != nullptr ? *value : fallback;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text)
{
    if (engine::Text* target = label.Get())
        target->SetText(std::move(text));
}

}  // namespace

void PuzzleCompletePopup::OnShowing(const std::vector<std::any>* inData)
{
    Popup::OnShowing(inData);
    SetLabel(difficultyNameText, ElementOr<std::string>(inData, 0, ""));
    SetLabel(puzzleTimeText, Utilities::FormatTimer(ElementOr<float>(inData, 1, 0.0f)));
    SetLabel(bestTimeText, Utilities::FormatTimer(ElementOr<float>(inData, 2, 0.0f)));
    if (engine::SceneObject* indicator = newBestIndicator.Get())
        indicator->SetActive(ElementOr<bool>(inData, 3, false));
    const GameManager* game = GameManager::Instance();
    const int awarded = ElementOr<int>(inData, 6, game != nullptr ? game->HintsPerCompletedPuzzle() : 0);
    SetLabel(awardedHintsText, "+" + std::to_string(awarded));
    const std::string hardest = ElementOr<std::string>(inData, 4, "");
    SetLabel(hardestTechniqueText, hardest.empty() ? std::string() : "Hardest step: " + hardest);
    // Overwritten at every opening, so an input without a line also clears the one left by the
    // opening before.
    resultLine = ElementOr<std::string>(inData, 5, "");
    if (engine::SceneObject* button = shareResultButton.Get())
        button->SetActive(!resultLine.empty());
    if (engine::SceneObject* button = nextButton.Get())
        button->SetActive(ElementOr<bool>(inData, 7, true));
}

void PuzzleCompletePopup::ShareResult()
{
    if (engine::Scene* scene = GetScene(); scene != nullptr && !resultLine.empty())
        scene->GetBackend().ShareText(resultLine);
}

}  // namespace ui
