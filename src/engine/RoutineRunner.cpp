/*
 * Plays lists of steps on behalf of components: Start runs a routine up to its first wait, and
 * later calls of Advance move the waits on and run what follows them. Both go through RunSteps.
 * Stopping only sets a flag, and entries are freed at the end of Advance, so a step may stop
 * routines, its own included, while the list is being walked. Within a frame, BeginFrame comes
 * before Advance.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

// Float frame steps add up to slightly less than the wait they were meant to fill
// (30 × 1/60 < 0.5 in floats); a microsecond of slack keeps "0.5 s at 60 fps" at 30 frames.
constexpr double WaitSlackSeconds = 1e-6;

}  // namespace

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine)
{
    auto entry = std::make_unique<Running>();
    entry->id = nextId++;
    entry->owner = &owner;
    entry->routine = std::move(routine);
    // A routine started during Advance needs no flag: it lies beyond the count taken there, so
    // this frame's dt cannot reach it.
    entry->fresh = frameOpen && !advancing;
    // The entry lives on the heap, so this reference stays valid when the first action starts
    // another routine and the vector grows.
    Running& started = *entry;
    running.push_back(std::move(entry));
    RunSteps(started, 0.0f);
    return started.stopped ? RoutineHandle{} : RoutineHandle{started.id};
}

void RoutineRunner::Stop(RoutineHandle handle)
{
    for (auto& entry : running) {
        if (entry->id == handle.id) {
            entry->stopped = true;
        }
    }
}

void RoutineRunner::StopAllOf(const Component& owner)
{
    for (auto& entry : running) {
        if (entry->owner.Refers(&owner)) {
            entry->stopped = true;
        }
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const
{
    return handle.IsSet() && std::any_of(running.begin(), running.end(),
                                         [&](const auto& entry) { return entry->id == handle.id && !entry->stopped; });
}

std::size_t RoutineRunner::RunningCount() const
{
    return static_cast<std::size_t>(
        std::count_if(running.begin(), running.end(), [](const auto& entry) { return !entry->stopped; }));
}

void RoutineRunner::Advance(float dt)
{
    advancing = true;
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& entry = *running[i];
        if (entry.stopped) {
            continue;
        }
        if (entry.fresh) {
            entry.fresh = false;
            continue;
        }
        RunSteps(entry, dt);
    }
    advancing = false;
    frameOpen = false;
    std::erase_if(running, [](const auto& entry) { return entry->stopped; });
}

// An inactive or dying owner ends the routine for good; reactivation does not resume it. The
// component's own enabled state is not looked at, so disabling it alone keeps its routines going.
bool RoutineRunner::OwnerCanRun(const Running& routine) const
{
    const Component* owner = routine.owner.Get();
    return owner != nullptr && !owner->IsDestroyPending() && owner->Owner().ActiveInHierarchy();
}

void RoutineRunner::RunSteps(Running& routine, float dt)
{
    const auto& steps = routine.routine.steps;
    while (!routine.stopped) {
        if (!OwnerCanRun(routine) || routine.next >= steps.size()) {
            routine.stopped = true;
            return;
        }
        const Routine::Step& step = steps[routine.next];
        switch (step.kind) {
        case Routine::Step::Kind::Action:
            ++routine.next;
            if (step.action) {
                step.action();
            }
            break;
        case Routine::Step::Kind::Wait:
            // Reaching a wait ends the pass without counting its dt. For 0.5 s at dt 0.2 the next
            // passes give 0.2, 0.4 and 0.6, so the third ends it; the extra 0.1 is dropped,
            // because the next wait starts again from 0.
            if (!routine.waitBegun) {
                routine.waitBegun = true;
                routine.waited = 0.0;
                return;
            }
            routine.waited += dt;
            if (routine.waited + WaitSlackSeconds < step.seconds) {
                return;
            }
            routine.waitBegun = false;
            ++routine.next;
            break;
        case Routine::Step::Kind::WaitUntil:
            if (!routine.waitBegun) {
                routine.waitBegun = true;
                return;
            }
            // The first test comes one pass after the step is reached, even if the condition
            // already holds. An empty condition counts as met.
            if (step.condition && !step.condition()) {
                return;
            }
            routine.waitBegun = false;
            ++routine.next;
            break;
        }
    }
}

}  // namespace engine
