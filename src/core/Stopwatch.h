#pragma once

#include "core/MonotonicClock.h"

namespace core {

// Measures elapsed monotonic time on a clock, across stops and starts. Starts stopped at
// zero. The clock is injected so that tests run it on a fake clock; by default it is the
// system's steady clock.
class Stopwatch {
public:
    // `clock` is not owned and must outlive the stopwatch.
    explicit Stopwatch(const MonotonicClock& clock = SteadyClock::Instance()) : clock(&clock) {}

    void Start();
    void Stop();
    // Back to zero; a running stopwatch goes on running from zero.
    void Reset();
    void Restart()
    {
        Reset();
        Start();
    }
    bool IsRunning() const { return running; }
    // Seconds measured so far, including the running stretch.
    double ElapsedSeconds() const;
    long long ElapsedMilliseconds() const { return static_cast<long long>(ElapsedSeconds() * 1000.0); }

private:
    const MonotonicClock* clock;
    bool running = false;
    double startedAt = 0.0;
    double accumulated = 0.0;
};

}  // namespace core
