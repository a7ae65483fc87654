/*
 * Wake and Cut share a mutex, so Cut waits for a running Wake before it drops the backend.
 */
#include "services/FrameWake.h"

#include "engine/Backend.h"

namespace services {

void FrameWake::Wake()
{
    const std::lock_guard<std::mutex> lock(mutex);
    if (backend != nullptr) {
        backend->Wake();
    }
}

void FrameWake::Cut()
{
    const std::lock_guard<std::mutex> lock(mutex);
    backend = nullptr;
}

}  // namespace services
