#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/ILogSink.h"

namespace core {

// Test helper: while it lives it is the log's sink and keeps every line; on destruction it
// puts back the sink that was installed before it. Create at most one at a time per scope
// (they nest like a stack).
class CapturingLogSink final : public ILogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogLevel level, std::string_view message) override;

    std::vector<Entry> Entries() const;
    std::size_t Count() const;
    std::size_t Count(LogLevel level) const;
    // True when some line of the level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    // All lines joined by newlines, for test failure messages.
    std::string Text() const;
    void Clear();

private:
    ILogSink* previous;
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

}  // namespace core
