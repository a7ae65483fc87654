#pragma once

#include <string_view>

#include "core/Format.h"
#include "core/ILogSink.h"

namespace core {

// The game's log: information, warning and error lines to one pluggable sink.
//
//   Log::Error("[GameManager] PlayNewGame(string groupId) : Could not find ... \"{0}\"", id);
//
// The one-argument forms write the text as it is (braces included); the forms with arguments
// fill {0}, {1}... through Utilities::Format.
class Log {
public:
    // Non-owning: the sink must outlive its use. nullptr restores the stderr sink.
    static void SetSink(ILogSink* sink);
    static ILogSink* Sink();

    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename First, typename... Rest>
    static void Info(std::string_view pattern, const First& first, const Rest&... rest)
    {
        Write(LogLevel::Info, Utilities::Format(pattern, first, rest...));
    }
    template <typename First, typename... Rest>
    static void Warning(std::string_view pattern, const First& first, const Rest&... rest)
    {
        Write(LogLevel::Warning, Utilities::Format(pattern, first, rest...));
    }
    template <typename First, typename... Rest>
    static void Error(std::string_view pattern, const First& first, const Rest&... rest)
    {
        Write(LogLevel::Error, Utilities::Format(pattern, first, rest...));
    }
};

}  // namespace core
