/*
 * Reads the system's clocks, and moves the fake one by hand.
 */
#include "engine/Clock.h"

namespace engine {

double SystemClock::MonotonicSeconds() const
{
    using namespace std::chrono;
    // The epoch is arbitrary, so only differences between readings mean something.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point SystemClock::WallNow() const
{
    return std::chrono::system_clock::now();
}

void FakeClock::Advance(double seconds)
{
    if (seconds <= 0.0) {
        return;  // monotonic: never back
    }
    monotonic += seconds;
    // The cast drops any fraction of a clock tick.
    wall += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace engine
