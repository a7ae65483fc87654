#pragma once

#include "engine/Clock.h"

namespace engine {

// Measures elapsed monotonic time on a clock. Starts stopped at zero.
class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock(&clock) {}

    void Start();
    void Stop();
    void Reset();
    void Restart()
    {
        Reset();
        Start();
    }
    bool IsRunning() const { return running; }
    double ElapsedSeconds() const;
    long long ElapsedMilliseconds() const { return static_cast<long long>(ElapsedSeconds() * 1000.0); }

private:
    const Clock* clock;
    bool running = false;
    double startedAt = 0.0;
    double accumulated = 0.0;
};

}  // namespace engine
