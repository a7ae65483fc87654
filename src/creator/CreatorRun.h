#pragma once

namespace creator {

// What the creator's steps consult while they work: the run's random draws, its stop request
// and its time limit. The worker supplies them; tests inject their own draws here.
class CreatorRun {
public:
    virtual ~CreatorRun() = default;

    // A uniform integer with min <= value < max (min < max).
    virtual int Draw(int min, int max) = 0;
    virtual bool StopRequested() const = 0;
    // True when the time limit of the current full-grid solve has passed.
    virtual bool TimedOut() const = 0;
    // The solver took one search step (one level of its search). A run with a step budget
    // answers StopRequested once the budget is spent.
    virtual void CountStep() {}
};

}  // namespace creator
