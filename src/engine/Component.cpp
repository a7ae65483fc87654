/*
 * Links a component to its owner and, through it, to the scene. Name, transform and scene are
 * looked up on the owner at each call, while activity changes and routines are passed on to the
 * scene, which does the work.
 */
#include "engine/Component.h"

#include "core/Log.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

using namespace core;

namespace engine {

const std::string& Component::Name() const
{
    return owner->Name();
}

RectTransform& Component::Transform() const
{
    return owner->Transform();
}

Scene* Component::GetScene() const
{
    return owner ? owner->GetScene() : nullptr;
}

void Component::SetEnabled(bool value)
{
    if (enabled == value) {
        return;
    }
    enabled = value;
    owner->MarkChanged(true);
    // The flag already has its new value here, so IsActiveAndEnabled gives the current answer
    // during the notification.
    if (Scene* scene = GetScene()) {
        scene->NotifyActivity(*this);
    }
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && !destroyPending && owner != nullptr && owner->ActiveInHierarchy();
}

void Component::EnsureStarted()
{
    if (awoken && !started && !destroyNotified) {
        // Set before the call, so a Start that leads back to EnsureStarted does not run twice.
        started = true;
        Start();
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    Scene* scene = GetScene();
    if (scene == nullptr || !owner->ActiveInHierarchy()) {
        Log::Warning("[Component] StartRoutine: \"{0}\" is {1}, so the routine does not run", owner->Name(),
                     scene == nullptr ? "not in a scene" : "inactive");
        return {};
    }
    return scene->Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle)
{
    if (Scene* scene = GetScene(); scene != nullptr && handle.IsSet()) {
        scene->Routines().Stop(handle);
    }
    // Done without a scene too, so the caller is left with an empty handle either way.
    handle = {};
}

void Component::StopAllRoutines()
{
    if (Scene* scene = GetScene()) {
        scene->Routines().StopAllOf(*this);
    }
}

bool Component::IsRoutineRunning(const RoutineHandle& handle) const
{
    const Scene* scene = GetScene();
    return scene != nullptr && scene->Routines().IsRunning(handle);
}

}  // namespace engine
