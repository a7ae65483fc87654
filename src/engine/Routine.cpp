/*
 * Builds a routine's step list: each call appends one step and returns the same object for
 * chaining, and no action or condition runs here.
 */
#include "engine/Routine.h"

#include <utility>

namespace engine {

Routine& Routine::Then(std::function<void()> action)
{
    Step step;
    step.kind = Step::Kind::Action;
    step.action = std::move(action);
    steps.push_back(std::move(step));
    return *this;
}

Routine& Routine::Wait(float seconds)
{
    Step step;
    step.kind = Step::Kind::Wait;
    step.seconds = seconds;
    steps.push_back(std::move(step));
    return *this;
}

Routine& Routine::WaitFrame()
{
    // A zero wait already ends in the next frame, so no separate step kind is needed.
    return Wait(0.0f);
}

Routine& Routine::WaitUntil(std::function<bool()> condition)
{
    Step step;
    step.kind = Step::Kind::WaitUntil;
    step.condition = std::move(condition);
    steps.push_back(std::move(step));
    return *this;
}

}  // namespace engine
