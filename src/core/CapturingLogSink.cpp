/*
 * Collects log lines in memory by installing itself as the log's sink for as long as it lives.
 * Lines come in through Write, possibly from several threads, and the query methods search the
 * same list under the same mutex.
 */
#include "core/CapturingLogSink.h"

#include <algorithm>

#include "core/Log.h"

namespace core {

// The current sink is read in the initializer, before the body installs this one; in the opposite
// order the object would remember itself and the destructor would restore a dead sink.
CapturingLogSink::CapturingLogSink() : previous(Log::Sink())
{
    Log::SetSink(this);
}

CapturingLogSink::~CapturingLogSink()
{
    Log::SetSink(previous);
}

void CapturingLogSink::Write(LogLevel level, std::string_view message)
{
    std::lock_guard lock(mutex);
    entries.push_back({level, std::string(message)});
}

std::vector<CapturingLogSink::Entry> CapturingLogSink::Entries() const
{
    // Returns a copy made under the lock, so the caller can iterate it while other threads go on
    // logging.
    std::lock_guard lock(mutex);
    return entries;
}

std::size_t CapturingLogSink::Count() const
{
    std::lock_guard lock(mutex);
    return entries.size();
}

std::size_t CapturingLogSink::Count(LogLevel level) const
{
    std::lock_guard lock(mutex);
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [level](const Entry& e) { return e.level == level; }));
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view text) const
{
    std::lock_guard lock(mutex);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.level == level && e.message.find(text) != std::string::npos; });
}

bool CapturingLogSink::Contains(std::string_view text) const
{
    std::lock_guard lock(mutex);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.message.find(text) != std::string::npos; });
}

std::string CapturingLogSink::Text() const
{
    std::lock_guard lock(mutex);
    std::string text;
    for (const Entry& e : entries) {
        text += LogLevelName(e.level);
        text += ": ";
        text += e.message;
        text += '\n';
    }
    return text;
}

void CapturingLogSink::Clear()
{
    std::lock_guard lock(mutex);
    entries.clear();
}

}  // namespace core
