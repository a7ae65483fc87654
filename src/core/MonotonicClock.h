#pragma once

namespace core {

// A source of monotonic time: seconds since an arbitrary fixed origin, never going back.
// The engine's clocks are ones (a backend's, a test's fake); SteadyClock reads the system's
// steady clock and is safe from any thread, so the creator's workers time themselves with it.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual double MonotonicSeconds() const = 0;
};

class SteadyClock final : public MonotonicClock {
public:
    double MonotonicSeconds() const override;
    // One shared instance (it has no state).
    static const SteadyClock& Instance();
};

}  // namespace core
