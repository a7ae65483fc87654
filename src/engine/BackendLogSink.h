#pragma once

#include "core/ILogSink.h"

namespace engine {

class Backend;

// Routes core's Log to a backend (SDL's log in the game). Installs itself as the log's sink
// while it lives and restores the previous sink when destroyed.
class BackendLogSink final : public core::ILogSink {
public:
    explicit BackendLogSink(Backend& backend);
    ~BackendLogSink() override;
    BackendLogSink(const BackendLogSink&) = delete;
    BackendLogSink& operator=(const BackendLogSink&) = delete;

    void Write(core::LogLevel level, std::string_view message) override;

private:
    Backend& backend;
    core::ILogSink* previous;
};

}  // namespace engine
