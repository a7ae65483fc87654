/*
 * Queues save problems and shows their messages one at a time in a fading label. Start takes the
 * problems already recorded, then subscribes to later ones; both go through Enqueue, which starts
 * the display only when nothing is up. Update advances the clock in shownFor and, when the time is
 * over, hands on to ShowNext, which loads the next message or marks the notice idle.
 */
#include "ui/SaveProblemNotice.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "services/SaveManager.h"
#include "ui/NoticeFade.h"

using namespace services;

namespace ui {

using services::SaveManager;
using services::SaveProblem;

SaveProblemNotice::SaveProblemNotice(engine::CanvasGroup& group, engine::Text& text) : group(&group), text(&text) {}

std::string SaveProblemNotice::TextFor(SaveProblem problem)
{
    switch (problem) {
    case SaveProblem::WriteFailed:
        return "Your progress could not be saved. The game will try again; check the free space on this device.";
    case SaveProblem::SavingOff:
        return "Saving is paused to protect an earlier save that could not be copied.";
    case SaveProblem::DamagedFileKept:
        return "Your saved game was damaged. A copy was set aside, and the game goes on from what could be read.";
    case SaveProblem::Unreadable:
        return "Your saved game cannot be opened (no permission). Nothing is saved over it until it can be.";
    }
    return "";
}

void SaveProblemNotice::Start()
{
    if (engine::CanvasGroup* fade = group.Get()) {
        fade->SetAlpha(0.0f);
        fade->SetInteractable(false);
        fade->SetBlocksRaycasts(false);
    }
    SaveManager* saves = SaveManager::Instance();
    if (saves == nullptr) {
        return;
    }
    for (const SaveProblem problem : saves->Problems()) {
        Enqueue(problem);
    }
    // The save manager may outlive this notice (teardown order): the listener checks.
    saves->OnSaveProblem.push_back([self = engine::Ref<SaveProblemNotice>(this)](SaveProblem problem) {
        if (SaveProblemNotice* notice = self.Get()) {
            notice->Enqueue(problem);
        }
    });
}

void SaveProblemNotice::Enqueue(SaveProblem problem)
{
    waiting.push_back(problem);
    // While a message is up the new one only waits; Update gets to it when the current one has had
    // its 5 seconds.
    if (!Showing()) {
        ShowNext();
    }
}

void SaveProblemNotice::ShowNext()
{
    if (waiting.empty()) {
        // Showing reads a negative clock as idle, so the next Enqueue starts its message at once.
        shownFor = -1.0f;
        return;
    }
    if (engine::Text* label = text.Get()) {
        label->SetText(TextFor(waiting.front()));
    }
    // Popped even when the label is gone, so the queue still drains.
    waiting.pop_front();
    shownFor = 0.0f;
}

// Fades in, holds, fades out, then the next one waiting (if any).
void SaveProblemNotice::Update(float deltaSeconds)
{
    if (!Showing()) {
        return;
    }
    shownFor += deltaSeconds;
    const float left = ShownSeconds - shownFor;
    if (engine::CanvasGroup* fade = group.Get()) {
        // Set before ShowNext changes the clock, so the last message ends on the alpha for its
        // full time and not on one worked out from -1.
        fade->SetAlpha(NoticeFade(shownFor, ShownSeconds, FadeSeconds));
    }
    if (left <= 0.0f) {
        ShowNext();
    }
    if (engine::Scene* scene = GetScene()) {
        scene->RequestFrame();
    }
}

}  // namespace ui
