/*
 * Checks Stopwatch on a hand-moved clock, where a reset must clear the time without changing
 * whether the watch runs, and then on its default clock.
 */
#include <gtest/gtest.h>

#include "core/Stopwatch.h"

using namespace core;

namespace {

// Time moves only when a test changes now, so elapsed times do not depend on how fast the test
// runs.
class StepClock final : public MonotonicClock {
public:
    double MonotonicSeconds() const override { return now; }
    double now = 0.0;
};

// Counting across stops and starts is tested on the engine's fake clock (TimeTest).
TEST(Stopwatch, AResetWhileRunningGoesOnFromZero)
{
    StepClock clock;
    Stopwatch watch(clock);
    watch.Start();
    clock.now += 2;
    watch.Reset();
    clock.now += 0.5;
    EXPECT_TRUE(watch.IsRunning());
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 0.5);
    watch.Stop();
    watch.Reset();
    clock.now += 3;
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0) << "a stopped watch stays at zero";
}

TEST(Stopwatch, TheDefaultClockIsTheSteadyOne)
{
    Stopwatch watch;
    watch.Start();
    const double first = watch.ElapsedSeconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(watch.ElapsedSeconds(), first) << "never goes back";
}

}  // namespace
