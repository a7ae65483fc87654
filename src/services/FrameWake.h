#pragma once

#include <mutex>

namespace engine {
class Backend;
}

namespace services {

// Lets another thread wake the frame loop (Backend::Wake) for as long as the main thread
// keeps the link; Cut() on the main thread before the backend can go. Shared (shared_ptr)
// between the component that owns the wish and the threads that signal.
class FrameWake {
public:
    explicit FrameWake(engine::Backend* backend) : backend(backend) {}

    // Any thread.
    void Wake();
    // Main thread: no wake reaches the backend afterwards.
    void Cut();

private:
    std::mutex mutex;
    engine::Backend* backend;
};

}  // namespace services
