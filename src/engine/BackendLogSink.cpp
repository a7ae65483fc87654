/*
 * Forwards log messages unchanged. Nested sinks must be destroyed in reverse order of creation,
 * because each destructor reinstates the pointer saved at construction.
 */
#include "engine/BackendLogSink.h"

#include "core/Log.h"
#include "engine/Backend.h"

using namespace core;

namespace engine {

BackendLogSink::BackendLogSink(Backend& backend) : backend(backend), previous(Log::Sink())
{
    Log::SetSink(this);
}

BackendLogSink::~BackendLogSink()
{
    Log::SetSink(previous);
}

void BackendLogSink::Write(LogLevel level, std::string_view message)
{
    backend.WriteLog(level, message);
}

}  // namespace engine
