/*
 * Sends log lines to one current sink, held in an atomic pointer so it can be swapped while other
 * threads write.
 */
#include "core/Log.h"

#include <atomic>

#include "core/StderrLogSink.h"

namespace core {

namespace {

StderrLogSink& DefaultSink()
{
    static StderrLogSink sink;
    return sink;
}

std::atomic<ILogSink*>& CurrentSink()
{
    // Built on first use, so code that logs during static initialization already finds a sink.
    static std::atomic<ILogSink*> sink{&DefaultSink()};
    return sink;
}

}  // namespace

const char* LogLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "log";
}

void Log::SetSink(ILogSink* sink)
{
    // Null is never stored, so Write can call through the pointer unchecked.
    CurrentSink().store(sink != nullptr ? sink : &DefaultSink());
}

ILogSink* Log::Sink()
{
    return CurrentSink().load();
}

void Log::Write(LogLevel level, std::string_view message)
{
    CurrentSink().load()->Write(level, message);
}

}  // namespace core
