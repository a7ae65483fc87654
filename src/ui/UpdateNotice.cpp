/*
 * Polls ReadyToShow every frame until it first succeeds, then runs one timed fade. The told flag
 * is set at that moment and not cleared here, so a popup opened later does not interrupt the
 * notice. From then on shownFor drives everything: Update advances it, derives the alpha from it
 * and puts it back to -1 at the end.
 */
#include "ui/UpdateNotice.h"

#include "engine/Backend.h"
#include "engine/Scene.h"
#include "ui/NoticeFade.h"
#include "ui/PopupManager.h"
#include "ui/SaveProblemNotice.h"
#include "ui/ScreenManager.h"

namespace ui {

UpdateNotice::UpdateNotice(engine::CanvasGroup& group, engine::Text& text) : group(&group), text(&text) {}

void UpdateNotice::Start()
{
    if (engine::CanvasGroup* fade = group.Get()) {
        fade->SetAlpha(0.0f);
        fade->SetInteractable(false);
        fade->SetBlocksRaycasts(false);
    }
    if (engine::Text* label = text.Get()) {
        label->SetText(Message);
    }
}

// The home screen is up with nothing over it: no popup and no save notice.
bool UpdateNotice::ReadyToShow() const
{
    const engine::Scene* scene = GetScene();
    if (scene == nullptr || !scene->GetBackend().NewVersionReady()) {
        return false;
    }
    const ScreenManager* screens = ScreenManager::Instance();
    // Without a screen manager the notice waits, while a missing popup manager below simply counts
    // as no popup.
    if (screens == nullptr || screens->CurrentScreenId() != screens->HomeScreenId()) {
        return false;
    }
    const PopupManager* popups = PopupManager::Instance();
    if (popups != nullptr && !popups->ActivePopups().empty()) {
        return false;
    }
    const SaveProblemNotice* saveNotice = scene->FindFirstActive<SaveProblemNotice>();
    return saveNotice == nullptr || !saveNotice->Showing();
}

void UpdateNotice::Update(float deltaSeconds)
{
    if (!told) {
        if (!ReadyToShow()) {
            return;
        }
        told = true;
        // Zero makes Showing() true, so the fade already advances in this same update.
        shownFor = 0.0f;
    }
    if (!Showing()) {
        return;
    }
    shownFor += deltaSeconds;
    if (engine::CanvasGroup* fade = group.Get()) {
        fade->SetAlpha(NoticeFade(shownFor, SaveProblemNotice::ShownSeconds, SaveProblemNotice::FadeSeconds));
    }
    if (shownFor >= SaveProblemNotice::ShownSeconds) {
        shownFor = -1.0f;
    }
    if (engine::Scene* scene = GetScene()) {
        scene->RequestFrame();
    }
}

}  // namespace ui
